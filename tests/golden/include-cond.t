Conditional blocks are not tied to a file: a block opened in an included
file goes on in the including file, and one opened in the including file can
switch and close in an included one.
=== args
main.asm
=== file main.asm
#include "open.inc"
hidden in main
#else
shown in main
#endif
#ifndef NOPE
#include "close.inc"
after
=== file open.inc
#ifdef NOPE
hidden in open
=== file close.inc
in close
#else
hidden in close
#endif
=== out
shown in main
in close
after
=== stdout
Working...
done, no errors
