#include <name> of a guarded header read before, where the first locations
hold no such file: the header found is the same, behind its guard, and the
dependency file and line marks name it once.
=== args
-q -l --deps=out.d main.asm
=== mkdir sysinc/1
=== file sysinc/2/g.inc
#ifndef G_INC
#define G_INC
g
#endif
=== file main.asm
#include <g.inc>
one
#include <g.inc>
two
=== out out.d
mekro.out: main.asm sysinc/2/g.inc
sysinc/2/g.inc:
=== out
	.line 3,sysinc/2/g.inc,main.asm
g
	.line 2,main.asm
one
	.line 4,main.asm
two
