With --notes, a folder where an #include looks for a file is named with
the system's reason (POSIX words: Windows says "Permission denied"), and
the output file (here an old one at its name), which is never read as an
include, with that reason.
=== posix
=== args
--notes -o out.s main.asm
=== mkdir dir.inc
=== file out.s
old
=== file main.asm
#include "dir.inc"
#include "out.s"
=== out out.s
=== stdout
Working...
main.asm:1: can't open include file "dir.inc"
main.asm:1: note: "dir.inc": Is a directory
main.asm:2: can't open include file "out.s"
main.asm:2: note: "out.s": it is the output file
summary: 2 error(s)
=== status
255
