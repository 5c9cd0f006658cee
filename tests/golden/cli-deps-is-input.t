--deps naming the input file, here under another name: the run does not
start, so the input stays as it was and an old output file is untouched;
one line says why and the status is 255.
=== args
-q --deps=./main.asm main.asm
=== file main.asm
#include "a.inc"
nop
=== file a.inc
rts
=== file mekro.out
old output
=== out main.asm
#include "a.inc"
nop
=== out mekro.out
old output
=== stdout
depsfile is the same as inputfile
=== status
255
