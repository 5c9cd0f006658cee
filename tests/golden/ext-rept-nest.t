#rept inside #rept, eight deep, each with its own NAME: the inner copies
see the outer index; an inner NAME hides an outer one of the same name
only within its own loop. Directives in the copies act in every copy: the
#define of the first copy is seen by the #ifdef of the second.
=== args
-q --ext main.asm
=== file main.asm
#rept 2, a
#rept 1, b
#rept 1, c
#rept 1, d
#rept 1, e
#rept 1, f
#rept 1, g
#rept 2, h
 .byte a,b,c,d,e,f,g,h
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#rept 2, a
 in a
#endrept
 out a
#ifdef ONCE
#msg second ONCE
#endif
#define ONCE a
#endrept
ONCE
=== out
.byte 0,0,0,0,0,0,0,0
.byte 0,0,0,0,0,0,0,1
in 0
in 1
out 0
.byte 1,0,0,0,0,0,0,0
.byte 1,0,0,0,0,0,0,1
in 0
in 1
out 1
0
=== stdout
second ONCE
