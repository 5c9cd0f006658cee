In a #begindef body under --ext, a parameter replaces the words of a loop
line's operands but not its keyword, nor the NAME and "in" of a #for:
parameters n, r and t leave "in", "#for", "#rept" and "#endrept" whole,
where in text they take the end of a word as they always do (bit t).
=== args
-q --ext main.asm
=== file main.asm
#begindef FILL(n, t, ...)
#rept n, r
#for v in __VA_ARGS__
 sta v+r
#endfor
#endrept
 bit t
#enddef
#begindef PUT(r)
#for	v	in r, 9
 .byte v
#endfor
#enddef
FILL(2, x, $10, $20)
PUT(7)
=== out
sta $10+0
sta $20+0
sta $10+1
sta $20+1
bix x
.byte 7
.byte 9
