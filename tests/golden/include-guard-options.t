-l, --deps and --notes see a header read again behind its guard as when it
is read: no line mark for it, the dependency file names each file once,
and the reports after it name their places.
=== args
-q -l --deps=out.d --notes main.asm
=== file main.asm
#include "g.inc"
one
#include "g.inc"
#include "./g.inc"
two
#include "b.inc"
#bogus
=== file g.inc
; a remark
#ifndef G_INC
#define G_INC
#endif
=== file b.inc
#bogus
=== out out.d
mekro.out: main.asm g.inc ./g.inc b.inc
g.inc:
./g.inc:
b.inc:
=== out
	.line 2,main.asm
one
	.line 5,main.asm
two
=== stdout
In file "b.inc",Included from main.asm:6
b.inc:1: unknown directive "bogus"
main.asm:7: unknown directive "bogus"
summary: 2 error(s)
=== status
255
