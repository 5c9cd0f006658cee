With --notes, a report in a file of an angle include, which names the file
as it was asked for, adds the path it was opened under; a quoted include of
the same name adds nothing.
=== args
--notes main.asm
=== file main.asm
#include <hw.inc>
#include "hw.inc"
=== file sysinc/2/hw.inc
#enddef
=== file hw.inc
#enddef
=== stdout
Working...
In file "hw.inc",Included from main.asm:1
hw.inc:1: enddef without begindef
hw.inc:1: note: "hw.inc" is the file "sysinc/2/hw.inc"
In file "hw.inc",Included from main.asm:2
hw.inc:1: enddef without begindef
summary: 2 error(s)
=== status
255
