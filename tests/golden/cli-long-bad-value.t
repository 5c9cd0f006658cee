A long option with a bad value (here a label prefix that holds a blank, so it
could not be one label) prints the usage text and ends with status 255.
=== args
'--label-prefix=L 1' main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro [-oq] file
  mekro version 0.13
  -o file        - define outputfile (default mekro.out)
  -dname[=macro] - predefine macro
  -r             - don't remove remarks
  -s             - don't remove leading spaces
  -l             - Insert .line directives for error tracking
  -q             - quiet mode
=== status
255
