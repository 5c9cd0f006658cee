--line-format=cpp: "# N "NAME"" before every output line, each line of a
multi-line body included, all with the line of the call, since the reader
counts on after a marker. A double quote or a backslash in a name is
escaped as in C.
On Windows the backslash is a folder separator: the marks are the same bytes
there. A double quote in a name: cli-line-format-cpp-quote.
=== args
-q --line-format=cpp main.asm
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
# 5 "main.asm"
start: nop
# 1 "inc/a\\b.inc"
in_a
# 2 "inc/a\\b.inc"
lda #1
# 2 "inc/a\\b.inc"
  sta $d020
# 7 "main.asm"
lda #1
# 7 "main.asm"
  sta $d020
# 1 "sysinc/2/b.inc"
in_q
# 10 "main.asm"
last  joined
