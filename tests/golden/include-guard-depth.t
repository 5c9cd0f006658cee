A header read again behind its guard at the fifth level still ends the run
with "too many nested includes", as any include there does.
=== args
main.asm
=== file main.asm
#include "g.inc"
#include "n1.inc"
=== file n1.inc
#include "n2.inc"
=== file n2.inc
#include "n3.inc"
=== file n3.inc
#include "n4.inc"
=== file n4.inc
n4 before
#include "g.inc"
n4 after
=== file g.inc
#ifndef G_INC
#define G_INC
#endif
=== out
n4 before
=== stdout
Working...
In file "n4.inc",Included from n3.inc:1
Included from n2.inc:1
Included from n1.inc:1
Included from main.asm:2
n4.inc:2: too many nested includes
=== status
255
