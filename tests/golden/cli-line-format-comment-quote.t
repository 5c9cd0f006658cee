--line-format=comment: a double quote in the name of a file.
Windows has no double quotes in file names.
=== posix
=== args
-q --line-format=comment main.asm
=== file main.asm
nop
#include <q"b.inc>
last
=== file sysinc/2/q"b.inc
in_q
=== out
; line 1 "main.asm"
nop
; line 1 "sysinc/2/q"b.inc"
in_q
; line 3 "main.asm"
last
