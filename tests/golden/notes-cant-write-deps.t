With --notes, a dependency file that cannot be written is named with the
system's reason (POSIX words for a folder).
=== posix
=== args
-q --notes --deps=dir main.asm
=== mkdir dir
=== file main.asm
nop
=== out
nop
=== stdout
can't write to depsfile
<command line>:0: note: "dir": Is a directory
=== status
255
