Blocks open where a guarded header is included again count with the blocks
that it holds: nine open in all is the most, and one more is "too deep if",
as when the header is read.
=== args
main.asm
=== file main.asm
#include "g.inc"
#ifndef NEVER
#ifndef NEVER
#ifndef NEVER
#ifndef NEVER
#ifndef NEVER
#ifndef NEVER
#include "g.inc"
seven deep
#ifndef NEVER
#include "g.inc"
#endif
#ifndef NEVER
#ifndef NEVER
#include "g.inc"
never
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
=== file g.inc
#ifndef G_INC
#define G_INC
#ifdef G_INC
#endif
#endif
=== out
seven deep
=== stdout
Working...
In file "g.inc",Included from main.asm:15
g.inc:3: too deep if
=== status
255
