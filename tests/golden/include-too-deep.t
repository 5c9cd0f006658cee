With five files open, an #include of a file that exists ends the run with
"too many nested includes" at the directive's line: no summary, and what was
written so far stays in the output file.
=== args
main.asm
=== file main.asm
main
#include "n1.inc"
main after
=== file n1.inc
#include "n2.inc"
=== file n2.inc
#include "n3.inc"
=== file n3.inc
#include "n4.inc"
=== file n4.inc
n4 before
#include "n5.inc"
n4 after
=== file n5.inc
never
=== out
main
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
