--syntax=ASM looks for an #include beside the including file first: a
guarded header included again from another folder is the file found there.
=== args
-q -l --syntax=ca65 --deps=out.d main.asm
=== file main.asm
#include "g.inc"
#include "lib/a.inc"
#include "lib/b.inc"
#include "g.inc"
=== file g.inc
#ifndef TOP_INC
#define TOP_INC
top
#endif
=== file lib/a.inc
#include "g.inc"
=== file lib/b.inc
#include "g.inc"
=== file lib/g.inc
#ifndef LIB_INC
#define LIB_INC
lib
#endif
=== out out.d
mekro.out: main.asm g.inc lib/a.inc lib/g.inc lib/b.inc
g.inc:
lib/a.inc:
lib/g.inc:
lib/b.inc:
=== out
	.line 3,g.inc,main.asm
top
	.line 3,lib/g.inc,lib/a.inc,main.asm
lib
