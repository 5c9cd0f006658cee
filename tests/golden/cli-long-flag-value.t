A long option that takes no value, given one, says so, before the usage text
and the pointer at --help; status 255.
=== args
--warn=1 main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--warn=1': --warn takes no value
mekro [-oq] file
  mekro version 0.13
  -o file        - define outputfile (default mekro.out)
  -dname[=macro] - predefine macro
  -r             - don't remove remarks
  -s             - don't remove leading spaces
  -l             - Insert .line directives for error tracking
  -q             - quiet mode
  --help         - list the long options
=== status
255
