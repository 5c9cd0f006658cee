Under --notes a loop left open names the line that opened it, in its own
file, below the message made where reading goes on.
=== args
-q --ext --notes main.asm
=== file main.asm
#include "open.inc"
#for x in a
=== file open.inc
nop
#rept 2
 lost
=== out
nop
=== stdout
main.asm:1: rept without endrept
open.inc:2: note: #rept opened here has no #endrept in its file
main.asm:3: for without endfor
main.asm:2: note: #for opened here has no #endfor in its file
summary: 2 error(s)
=== status
255
