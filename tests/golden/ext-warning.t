#warning under --ext prints its text as written, with the file and line,
and is no error: the run ends with status 0. In disabled text it does
nothing.
=== args
--ext main.asm
=== file main.asm
#define X 1
#warning X is   set ; as written
#ifdef NONE
#warning never
#endif
#include "a.inc"
=== file a.inc
#warning
nop
=== out
nop
=== stdout
Working...
main.asm:2: warning: X is   set ; as written
a.inc:1: warning: 
done, no errors
