--ext: a guarded header with #once, or included in a loop, and one whose
block holds a loop, read behind the guard as when they are read.
=== args
-q --ext main.asm
=== file main.asm
#include "g.inc"
#rept 3
#include "g.inc"
#include "r.inc"
#endrept
done
=== file g.inc
#ifndef G_INC
#define G_INC
#once
#warning once
#endif
=== file r.inc
#ifndef R_INC
#define R_INC
#rept 2
r
#endrept
#endif
=== out
r
r
done
=== stdout
g.inc:4: warning: once
