-o as the last argument has no file name to take.
=== args
main.asm -o
=== file main.asm
nop
=== file b.asm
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
