With --notes, a header of --import-defines that cannot be opened is named
with the system's reason.
=== args
--notes --import-defines=nohdr.h main.asm
=== file main.asm
nop
=== out
nop
=== stdout
<command line>:0: can't open header file "nohdr.h"
<command line>:0: note: "nohdr.h": No such file or directory
Working...
summary: 1 error(s)
=== status
255
