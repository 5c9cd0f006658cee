A long option that takes no value, given one, says so, before the usage text
and the pointer at --help; status 255.
=== args
--warn=1 main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--warn=1': --warn takes no value
@usage
  --help         - list the long options
=== status
255
