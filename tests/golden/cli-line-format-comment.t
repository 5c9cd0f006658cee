--line-format=comment: "; line N "NAME"", a remark to any assembler, before
each text line, the innermost file named as it is, quotes and backslashes
included.
On Windows the backslash is a folder separator: the marks are the same bytes
there. A double quote in a name: cli-line-format-comment-quote.
=== args
-q --line-format=comment main.asm
=== file main.asm
#begindef TWO
  lda #1
  sta $d020
#enddef
start: nop
#include "inc/a\b.inc"
TWO
#include <b.inc>
last \
 joined
=== file inc/a\b.inc
in_a
TWO
=== file sysinc/2/b.inc
in_q
=== out
; line 5 "main.asm"
start: nop
; line 1 "inc/a\b.inc"
in_a
; line 2 "inc/a\b.inc"
lda #1
  sta $d020
; line 7 "main.asm"
lda #1
  sta $d020
; line 1 "sysinc/2/b.inc"
in_q
; line 10 "main.asm"
last  joined
