A long option that takes a value, given without one, says what it takes,
before the usage text and the pointer at --help; status 255.
=== args
--deps main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: '--deps' takes =FILE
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
