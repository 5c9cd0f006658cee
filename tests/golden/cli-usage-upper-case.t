Option letters are lower case: -Q is not -q.
=== args
-Q main.asm
=== file main.asm
nop
=== file b.asm
nop
=== absent mekro.out
=== stdout
@usage
=== status
255
