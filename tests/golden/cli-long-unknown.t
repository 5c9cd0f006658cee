A long option that is not known prints the usage text and ends with status
255, as an unknown letter does, before any file is opened.
=== args
main.asm --quiet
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
