With --notes, the line marks also carry, before each output line that a
macro body brought, a remark naming the macro and the body line it was
written on: a body called from an include, one called after text on its
line (its first line holds the body's first line), a one-line macro, and a
body line that an inner macro made at the definition, which counts as the
line that called it.
=== args
--notes --line-format=comment main.asm
=== file main.asm
#include "lib.inc"
 lda #0 : TWO
 ldx #ONE
 OUTER
=== file lib.inc
#define ONE 1
#begindef TWO
 nop

 rts
#enddef
#begindef OUTER
 TWO
 brk
#enddef
=== out
; in expansion of TWO, body line "lib.inc", 3
; line 2 "main.asm"
lda #0 :  nop
; in expansion of TWO, body line "lib.inc", 4

; in expansion of TWO, body line "lib.inc", 5
 rts
; in expansion of ONE, body line "lib.inc", 1
; line 3 "main.asm"
ldx #1
; in expansion of OUTER, body line "lib.inc", 8
; line 4 "main.asm"
nop
; in expansion of OUTER, body line "lib.inc", 8

; in expansion of OUTER, body line "lib.inc", 8
 rts
; in expansion of OUTER, body line "lib.inc", 9
 brk
=== stdout
Working...
done, no errors
