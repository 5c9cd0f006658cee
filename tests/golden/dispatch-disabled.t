In disabled text an unknown directive and a stray #enddef are still reported;
#msg, #error, #define, #undef and #include (even of a missing file) do
nothing; a #begindef still reads its body, so the "#" lines in it are not
dispatched (the body reader reports them instead). The conditional directives still nest.
=== args
main.asm
=== file main.asm
#define KEEP yes
#ifdef NOPE
#bogus here
#enddef
#msg not printed
#error not stopped
#define NEW 1
#undef KEEP
#include "missing.inc"
#begindef BODY
#bogus in body
#endif
#enddef
#ifdef KEEP
#else
#endif
text dropped
#endif
KEEP NEW BODY
=== out
yes NEW BODY
=== stdout
Working...
main.asm:3: unknown directive "bogus here"
main.asm:4: enddef without begindef
main.asm:11: #directive in macro-definition
main.asm:12: #directive in macro-definition
summary: 4 error(s)
=== status
255
