Without --ext, mekro's own library is not searched for.
=== args
-q main.asm
=== file main.asm
#include <mekro/struct.inc>
=== out
=== stdout
main.asm:1: can't open include file "mekro/struct.inc"
summary: 1 error(s)
=== status
255
