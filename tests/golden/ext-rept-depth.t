Loops nest sixteen deep; a seventeenth loop inside them ends the run at its
line, as an #if nested too deep does, with what was written before kept.
=== args
-q --ext main.asm
=== file main.asm
first
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
#rept 1
deep
#rept 1
too deep
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
#endrept
=== out
first
deep
=== stdout
main.asm:19: too deep loop
=== status
255
