--warn: a remark whose line ends in a backslash (the next line joins the
remark and is lost), named at the line of the backslash, also in a disabled
block and in an include; a character literal ';' or '"' outside strings and
remarks of a text line; a backslash that keeps a string open at its '"'
(line 9); a ';' right after an apostrophe that no other closes (line 10,
where the backslash protects the last one). Each warning says what to write
instead. Warnings are not counted: the run ends with status 0 and the output
is what it is without --warn.
=== args
--warn main.asm
=== file main.asm
	lda #';'
	cmp #'"' ; ';'
	lda #"';'"
	db "a;b", '"'
	nop ; see c:\
	lda #1
	lda #2 \
	+1
	db "x\"';'", 1 ; '"'
	db '\'', ';\'
#if 0
	x ';'
	nop ; \
#endif
#endif
#include "inc.asm"
=== file inc.asm
; \\ two backslashes end no line
; one does \
=== out
lda #'
cmp #'"' ; ';'
lda #"';'"
db "a;b", '"'
nop 
lda #2 	+1
db "x\"';'", 1 
db '\'', '
=== stdout
Working...
main.asm:1: warning: ';' in a character literal starts a remark; write $3b, or give --syntax=ASM
main.asm:2: warning: '"' in a character literal starts a string; write $22, or give --syntax=ASM
main.asm:4: warning: '"' in a character literal starts a string; write $22, or give --syntax=ASM
main.asm:5: warning: remark ends in a backslash: the next line joins it; end the remark with another byte, or give --syntax=ASM
main.asm:9: warning: a backslash keeps '"' from closing the string; where the assembler reads no escapes, give --syntax=ASM, or write the backslash as $5c
main.asm:10: warning: ';' after an apostrophe starts a remark and cuts the constant; write $3b, or give --syntax=dasm
main.asm:13: warning: remark ends in a backslash: the next line joins it; end the remark with another byte, or give --syntax=ASM
inc.asm:2: warning: remark ends in a backslash: the next line joins it; end the remark with another byte, or give --syntax=ASM
done, no errors
