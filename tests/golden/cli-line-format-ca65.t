--line-format=ca65: ".dbg file" names a file, with its size and time of
change, before its first ".dbg line" in each entry into it (here each file
is entered once, and main.asm is not declared again when an include
returns to it); a ".dbg line" naming the innermost
file and its line stands before every text line, and one is enough for all
lines of a body, since ca65 does not count on after it. ca65 strings have no
escapes: a backslash is written as it is, and a double quote, which cannot
be written, becomes "_".
On Windows the backslash is a folder separator: the marks are the same bytes
there. A double quote in a name: cli-line-format-ca65-quote.
=== args
-q --line-format=ca65 main.asm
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
.dbg file, "main.asm", 113, 1700000000
.dbg line, "main.asm", 5
start: nop
.dbg file, "inc/a\b.inc", 9, 1700000000
.dbg line, "inc/a\b.inc", 1
in_a
.dbg line, "inc/a\b.inc", 2
lda #1
  sta $d020
.dbg line, "main.asm", 7
lda #1
  sta $d020
.dbg file, "sysinc/2/b.inc", 5, 1700000000
.dbg line, "sysinc/2/b.inc", 1
in_q
.dbg line, "main.asm", 10
last  joined
