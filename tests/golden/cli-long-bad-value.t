A long option with a bad value (here a label prefix that holds a blank, so it
could not be one label) is named with what its value may be, before the
usage text and the pointer at --help; status 255.
=== args
'--label-prefix=L 1' main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--label-prefix=L 1': TEXT is one name, of letters, digits, '_', '@' and '.'
@usage
  --help         - list the long options
=== status
255
