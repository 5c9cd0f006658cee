--warn reads a guarded header each time it is included.
=== args
-q --warn main.asm
=== file main.asm
#include "g.inc"
#include "g.inc"
=== file g.inc
#ifndef G_INC
#define G_INC
#define G_JOIN 1 \
 2
#endif
=== out
