A second input file name prints the usage text.
=== args
main.asm b.asm
=== file main.asm
nop
=== file b.asm
nop
=== absent mekro.out
=== stdout
@usage
=== status
255
