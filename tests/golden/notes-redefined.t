With --notes, "redefined macro" names where the macro is defined already:
its line in an include, or the command line. (A #define's name is expanded
first, so only a macro that stands for its own name meets its name again.)
=== args
--notes -dB=B main.asm
=== file main.asm
#include "d.inc"
#define A 2
#define B 2
=== file d.inc
#define A A
=== stdout
Working...
main.asm:2: redefined macro
d.inc:1: note: A is defined here
main.asm:3: redefined macro
<command line>:0: note: B is defined here
summary: 2 error(s)
=== status
255
