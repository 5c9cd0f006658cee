An empty output file name (-o '') names no file that could be written:
"can't write to outputfile", status 255, at once, before the input file is
opened, so a missing input is not reported and nothing of it is read.
=== args
-o '' missing.asm
=== stdout
can't write to outputfile
=== status
255
