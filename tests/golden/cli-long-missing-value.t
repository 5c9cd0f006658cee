A long option that takes a value, given without one, says what it takes,
before the usage text and the pointer at --help; status 255.
=== args
--deps main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--deps' takes =FILE
@usage
  --help         - list the long options
=== status
255
