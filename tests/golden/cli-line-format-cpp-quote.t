--line-format=cpp: a double quote in the name of a file.
Windows has no double quotes in file names.
=== posix
=== args
-q --line-format=cpp main.asm
=== file main.asm
nop
#include <q"b.inc>
last
=== file sysinc/2/q"b.inc
in_q
=== out
# 1 "main.asm"
nop
# 1 "sysinc/2/q\"b.inc"
in_q
# 3 "main.asm"
last
