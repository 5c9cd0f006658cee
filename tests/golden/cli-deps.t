--deps: the output depends on the input and on every file an #include
opened, each once, in the order first opened, under the name it was opened
by; each include is then a target of its own. Names are escaped for make. An
include that does not open, or stands in a disabled block, is not listed; a
run that reports errors still writes the file, as it writes the output.
=== args
-q -o out/prog.s --deps=out/prog.d main.asm
=== mkdir out
=== file main.asm
#include "inc/a.inc"
#include <sys.inc>
#include "inc/a.inc"
#include "x$#:y.inc"
#include "missing.inc"
#if 0
#include "hidden.inc"
#endif
=== file inc/a.inc
#include "x$#:y.inc"
=== file x$#:y.inc
x
=== file sysinc/2/sys.inc
s
=== file hidden.inc
h
=== out out/prog.d
out/prog.s: main.asm inc/a.inc x$$\#\:y.inc sysinc/2/sys.inc
inc/a.inc:
x$$\#\:y.inc:
sysinc/2/sys.inc:
=== stdout
main.asm:5: can't open include file "missing.inc"
summary: 1 error(s)
=== status
255
