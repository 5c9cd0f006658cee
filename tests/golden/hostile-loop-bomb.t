Loops nested eight deep, each 65535 times, would make 65535^8 copies. A
run hands out at most 4,194,304 lines from loops: then it ends at the line
it has reached, as any fatal error does, with no summary; what was
written before stays.
=== args
-q --ext main.asm
=== file main.asm
#rept 65535
#rept 65535
#rept 65535
#rept 65535
#rept 65535
#rept 65535
#rept 65535
#rept 65535
y
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
=== stdout
main.asm:9: loop too long
=== status
255
