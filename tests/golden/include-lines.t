Line numbers around included files: an included file starts at line 1, an
empty one yields nothing, one whose last line has no line end still ends
cleanly, a joined line carries the number of its last part, and the line
after each #include carries the directive's number plus 1.
=== args
-l main.asm
=== file main.asm
first
#include "a.inc"
after a
#include "empty.inc"
after empty
#include "noeol.inc"
after noeol
#include "join.inc"
after join
=== file a.inc
a1
a2
=== file empty.inc noeol

=== file noeol.inc noeol
n1
n2
=== file join.inc
j1 \
j2
=== out
	.line 1,main.asm
first
	.line 1,a.inc,main.asm
a1
	.line 2,a.inc,main.asm
a2
	.line 3,main.asm
after a
	.line 5,main.asm
after empty
	.line 1,noeol.inc,main.asm
n1
	.line 2,noeol.inc,main.asm
n2
	.line 7,main.asm
after noeol
	.line 2,join.inc,main.asm
j1 j2
	.line 9,main.asm
after join
=== stdout
Working...
done, no errors
