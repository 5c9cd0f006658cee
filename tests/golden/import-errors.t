--import-defines: a header that cannot be opened is reported as a missing
include is, at the command line, and the run goes on to end with status
255. A #define read from a header is a #define: a name that is defined
already with another value (here by -d) is "redefined macro", at the line of
the header; the same value again is no fault, as in C. The header's blocks
are its own: one left open is "if without endif" at its last line, a stray
#else, #elif or #endif is reported, and a block of the header never
reaches the input's. #undef removes a macro.
=== args
-q -dMODE=1 --import-defines=missing.h --import-defines=a.h --import-defines=b.h main.asm
=== file a.h
#define MODE 2
#define MODE 1
#define SIZE 8
#define SIZE 8
#undef SIZE
#define SIZE 16
#else
#elif 1
#endif
#if 1
#define OPEN 1
=== file b.h
#endif
=== file main.asm
 MODE SIZE OPEN
#ifdef MODE
 inside
#endif
=== out
1 16 1
inside
=== stdout
<command line>:0: can't open header file "missing.h"
a.h:1: redefined macro
a.h:7: else without if
a.h:8: elif without if
a.h:9: endif without if
a.h:11: if without endif
b.h:1: endif without if
summary: 7 error(s)
=== status
255
