--warn: a remark whose line ends in a backslash (the next line joins the
remark and is lost), named at the line of the backslash, also in a disabled
block and in an include; a character literal ';' or '"' outside strings and
remarks of a text line. Warnings are not counted: the run ends with status 0
and the output is what it is without --warn.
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
main.asm:1: warning: ';' in a character literal starts a remark
main.asm:2: warning: '"' in a character literal starts a string
main.asm:4: warning: '"' in a character literal starts a string
main.asm:5: warning: remark ends in a backslash: the next line joins it
main.asm:13: warning: remark ends in a backslash: the next line joins it
inc.asm:2: warning: remark ends in a backslash: the next line joins it
done, no errors
