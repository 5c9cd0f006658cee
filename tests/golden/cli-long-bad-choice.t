A long option whose value is none of those it knows lists the values, before
the usage text and the pointer at --help; status 255.
=== args
--line-format=ca66 main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--line-format=ca66': FORMAT is mekro, ca65, cpp or comment
@usage
  --help         - list the long options
=== status
255
