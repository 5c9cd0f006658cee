--deps naming a folder: the output is written, then "can't write to
depsfile" and status 255.
=== args
-q --deps=dir main.asm
=== mkdir dir
=== file main.asm
nop
=== out
nop
=== stdout
can't write to depsfile
=== status
255
