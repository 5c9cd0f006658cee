-l as the stack of files changes and comes back between two text lines:
each mark names the whole chain, innermost first, also when the innermost
file is the same as before (the files of include-reentry-ca65).
=== args
-q -l main.asm
=== file main.asm
start
#include "a.inc"
#include "a.inc"
#include "defs.inc"
mid
#include "a.inc"
#include "b.inc"
end
=== file a.inc
in_a
=== file defs.inc
#define X 1
=== file b.inc
#include "a.inc"
#include "defs.inc"
#include "a.inc"
=== out
	.line 1,main.asm
start
	.line 1,a.inc,main.asm
in_a
	.line 1,a.inc,main.asm
in_a
	.line 5,main.asm
mid
	.line 1,a.inc,main.asm
in_a
	.line 1,a.inc,b.inc,main.asm
in_a
	.line 1,a.inc,b.inc,main.asm
in_a
	.line 8,main.asm
end
