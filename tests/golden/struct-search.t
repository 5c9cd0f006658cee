The library's folder is searched only with --ext, and after every other
location: a <mekro/struct.inc> in an --include-dir folder or a system
location is found first, and without --ext the library is not found.
=== args
-q --ext --include-dir=mine main.asm
=== file main.asm
#include <mekro/struct.inc>
#include <mekro/other.inc>
#include <mekro/none.inc>
=== file mine/mekro/struct.inc
 mine
=== file sysinc/6/mekro/other.inc
 system
=== out
mine
system
=== stdout
main.asm:3: can't open include file "mekro/none.inc"
summary: 1 error(s)
=== status
255
