With --notes, the body marks are the same remark in every format, each
written before the line's own mark where it has one: with -l (mekro's
.line), where only the first line of a body has its own mark.
=== args
--notes -l main.asm
=== file main.asm
#begindef TWO
 nop
 rts
#enddef
 TWO
 brk
=== out
; in expansion of TWO, body line "main.asm", 2
	.line 5,main.asm
nop
; in expansion of TWO, body line "main.asm", 3
 rts
	.line 6,main.asm
brk
=== stdout
Working...
done, no errors
