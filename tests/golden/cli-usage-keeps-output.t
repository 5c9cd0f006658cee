A command line that prints the usage text starts no run: the output of an
earlier run stays exactly as it was.
=== args
-o out.s main.asm other.asm
=== file main.asm
nop
=== file out.s
  lda #1 ; an earlier run
=== out out.s
  lda #1 ; an earlier run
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
