--import-defines with --deps: the headers read are named after the input
and before the includes, so that make remakes the output when a header
changes; a header that cannot be opened is not named.
=== args
-q --deps=prog.d --import-defines=hw.h --import-defines=inc/more.h --import-defines=none.h main.asm
=== file hw.h
#define A 1
=== file inc/more.h
#define B 2
=== file main.asm
#include "x.inc"
 A B
=== file x.inc
 x
=== out prog.d
mekro.out: main.asm hw.h inc/more.h x.inc
hw.h:
inc/more.h:
x.inc:
=== stdout
<command line>:0: can't open header file "none.h"
summary: 1 error(s)
=== status
255
