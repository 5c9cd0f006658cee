A macro whose body holds a loop and calls the macro itself: each call's
lines are read again as source lines, so each call makes the next. The
lines of calls count toward the sixteen levels that loops may nest, and
the run ends at once with "too deep loop", as a loop nested too deep ends
it, instead of stacking lines until the run's limit of lines from loops.
Here the call comes first, so its loop never opens.
=== args
-q --ext main.asm
=== file main.asm
 before
#begindef SELF
SELF
#rept 1
#endrept
#enddef
SELF
 after
=== out
before
=== stdout
main.asm:7: too deep loop
=== status
255
