--deps naming a file that an #include read, here under another name: that
is known only once the include has opened, so the run goes on and its
output is written whole, but the dependency file is not written over the
include; one line names it and the status is 255.
=== args
-q -o out.s --deps=./inc/a.inc main.asm
=== file main.asm
#include "inc/a.inc"
nop
=== file inc/a.inc
rts
=== out out.s
rts
nop
=== out inc/a.inc
rts
=== stdout
depsfile is the same as include file "inc/a.inc"
=== status
255
