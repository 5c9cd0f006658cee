A text line loses its remark and leading blanks; a blank line is dropped.
=== args
-l main.asm
=== file main.asm
   mov a,b   ; copy

	nop
=== out
	.line 1,main.asm
mov a,b   
	.line 3,main.asm
nop
=== stdout
Working...
done, no errors
