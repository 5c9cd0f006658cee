An option letter outside the table prints the usage text before any file is
opened.
=== args
-x main.asm
=== file main.asm
nop
=== file b.asm
nop
=== absent mekro.out
=== stdout
@usage
=== status
255
