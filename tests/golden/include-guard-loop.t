A guarded header that includes itself reads itself once behind its guard;
one without a guard runs into the include limit.
=== args
main.asm
=== file main.asm
#include "self.inc"
#include "self.inc"
#include "loop.inc"
=== file self.inc
#ifndef SELF_INC
#define SELF_INC
self
#include "self.inc"
#endif
=== file loop.inc
loop
#include "loop.inc"
=== out
self
loop
loop
loop
loop
=== stdout
Working...
In file "loop.inc",Included from loop.inc:2
Included from loop.inc:2
Included from loop.inc:2
Included from main.asm:3
loop.inc:2: too many nested includes
=== status
255
