With --notes and line marks, a line that holds the NAME of a #rept or #for
is marked as an expansion of NAME at the loop's header line, where NAME is
defined, also for a loop in an include; a -d macro is marked at the
command line.
=== args
--ext --notes --line-format=comment -dW=2 main.asm
=== file main.asm
#include "lib.inc"
#for v in 7, 8
 .byte v
#endfor
 .byte W
=== file lib.inc
#rept 2, i
 .byte i
#endrept
=== out
; in expansion of i, body line "lib.inc", 1
; line 2 "lib.inc"
.byte 0
; in expansion of i, body line "lib.inc", 1
; line 2 "lib.inc"
.byte 1
; in expansion of v, body line "main.asm", 2
; line 3 "main.asm"
.byte 7
; in expansion of v, body line "main.asm", 2
; line 3 "main.asm"
.byte 8
; in expansion of W, body line "<command line>", 0
; line 5 "main.asm"
.byte 2
=== stdout
Working...
done, no errors
