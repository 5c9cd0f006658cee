A -d name must be followed by '=' or the end of the argument; '+' is neither.
=== args
-dA+1 main.asm
=== file main.asm
nop
=== file b.asm
nop
=== absent mekro.out
=== stdout
@usage
=== status
255
