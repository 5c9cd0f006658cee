--line-format=ca65: a double quote in the name of a file.
Windows has no double quotes in file names.
=== posix
=== args
-q --line-format=ca65 main.asm
=== file main.asm
nop
#include <q"b.inc>
last
=== file sysinc/2/q"b.inc
in_q
=== out
.dbg file, "main.asm", 28, 1700000000
.dbg line, "main.asm", 1
nop
.dbg file, "sysinc/2/q_b.inc", 5, 1700000000
.dbg line, "sysinc/2/q_b.inc", 1
in_q
.dbg line, "main.asm", 3
last
