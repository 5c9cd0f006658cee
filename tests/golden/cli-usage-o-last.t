-o as the last argument has no file name to take.
=== args
main.asm -o
=== file main.asm
nop
=== file b.asm
nop
=== absent mekro.out
=== stdout
@usage
=== status
255
