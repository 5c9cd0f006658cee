A misspelt long option names the option it is nearest to, before the usage
text and the pointer at --help; status 255.
=== args
--lineformat=ca65 main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: unknown option '--lineformat=ca65'; did you mean --line-format?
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
