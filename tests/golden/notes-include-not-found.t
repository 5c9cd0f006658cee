With --notes, an #include that cannot be opened names each file it tried
and the system's reason: the quoted name as written, and for <name> every
location searched, in order (here the --include-dir folder first, then the
six system locations).
=== args
--notes --include-dir=mine main.asm
=== mkdir mine
=== file main.asm
#include "nope.inc"
#include <nope.inc>
=== stdout
Working...
main.asm:1: can't open include file "nope.inc"
main.asm:1: note: "nope.inc": No such file or directory
main.asm:2: can't open include file "nope.inc"
main.asm:2: note: "mine/nope.inc": No such file or directory
main.asm:2: note: "sysinc/1/nope.inc": No such file or directory
main.asm:2: note: "sysinc/2/nope.inc": No such file or directory
main.asm:2: note: "sysinc/3/nope.inc": No such file or directory
main.asm:2: note: "sysinc/4/nope.inc": No such file or directory
main.asm:2: note: "sysinc/5/nope.inc": No such file or directory
main.asm:2: note: "sysinc/6/nope.inc": No such file or directory
summary: 2 error(s)
=== status
255
