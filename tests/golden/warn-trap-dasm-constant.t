--warn: dasm's character constant has no closing apostrophe, and mekro's
rules cut "lda #';" at its ';' to "lda #'", which dasm reads as a blank.
The warning points at --syntax=dasm, which reads it as dasm does. A ';'
between apostrophes, as in 64tass's 'a;b', cuts the string. A ';' after a
closed constant, after a constant that is not right before it, or before
the apostrophes of a remark is a remark: no warning. Under -r no ';' cuts
anything, so these warnings need the remarks removed.
=== args
--warn main.asm
=== file main.asm
	lda #';
	.text 'a;b'
	cmp #'a';x
	lda #'a ; load
	ldx #0 ; it's 'x'
=== out
lda #'
.text 'a
cmp #'a'
lda #'a 
ldx #0 
=== stdout
Working...
main.asm:1: warning: ';' after an apostrophe starts a remark and cuts the constant; write $3b, or give --syntax=dasm
main.asm:2: warning: ';' between apostrophes starts a remark and cuts the string; give --syntax=ASM
done, no errors
