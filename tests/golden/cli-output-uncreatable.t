An output file that cannot be created (its folder does not exist): "can't
write to outputfile", status 255, before the input file is read.
=== args
-o nodir/out.asm main.asm
=== file main.asm
nop
=== stdout
can't write to outputfile
=== status
255
