--warn --syntax=dasm: the source is read by dasm's rules, where "';" is
the constant ';' and "\" no escape, so nothing is hidden and nothing is
warned of.
=== args
--warn --syntax=dasm main.asm
=== file main.asm
	lda #';
	cmp #';'
	.byte "C:\", 0 ; path
	lda #1 ; see c:\
	nop
=== out
lda #';
cmp #';'
.byte "C:\", 0 
lda #1 
nop
=== stdout
Working...
done, no errors
