A long option that is not known, and near no option, is named on one line
before the usage text; a line after it points at --help, which lists the
long options. Status 255, before any file is opened.
=== args
main.asm --quiet
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: unknown option '--quiet'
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
