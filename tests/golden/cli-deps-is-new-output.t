--deps naming the output file, which does not exist before the run (so
that no name can be compared with it as the run starts): the output is
written whole and the dependency file is not written over it; one line says
why and the status is 255.
=== args
-q -o out/prog.s --deps=out/./prog.s main.asm
=== mkdir out
=== file main.asm
nop
=== out out/prog.s
nop
=== stdout
depsfile is the same as outputfile
=== status
255
