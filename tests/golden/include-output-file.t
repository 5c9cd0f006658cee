The file being written is never read as an include, also under another name
of the same file: it is reported as a file that cannot be opened.
=== args
-o out.inc main.asm
=== file main.asm
first
#include "out.inc"
#include "./out.inc"
last
=== file out.inc
stale
=== out out.inc
first
last
=== stdout
Working...
main.asm:2: can't open include file "out.inc"
main.asm:3: can't open include file "./out.inc"
summary: 2 error(s)
=== status
255
