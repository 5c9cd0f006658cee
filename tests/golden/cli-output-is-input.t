-o naming the input file (here under another spelling of its path) is refused
before anything is opened: the input file is left as it was.
=== args
-o ./main.asm main.asm
=== file main.asm
  nop ; keep me
=== out main.asm
  nop ; keep me
=== absent mekro.out
=== stdout
outputfile is the same as inputfile
=== status
255
