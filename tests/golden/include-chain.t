When the chain of including files is printed: at the first report in an
included file, not again in the same file, not again after a main-file
report when the same file is entered again along the same names (the chain
then still shows the old directive line), again for any other chain of
names.
=== args
main.asm
=== file main.asm
#include "a.inc"
#enddef
#include "a.inc"
#include "b.inc"
#include "a.inc"
=== file a.inc
x
#enddef
#enddef
=== file b.inc
#enddef
#include "a.inc"
#enddef
=== stdout
Working...
In file "a.inc",Included from main.asm:1
a.inc:2: enddef without begindef
a.inc:3: enddef without begindef
main.asm:2: enddef without begindef
a.inc:2: enddef without begindef
a.inc:3: enddef without begindef
In file "b.inc",Included from main.asm:4
b.inc:1: enddef without begindef
In file "a.inc",Included from b.inc:2
Included from main.asm:4
a.inc:2: enddef without begindef
a.inc:3: enddef without begindef
In file "b.inc",Included from main.asm:4
b.inc:3: enddef without begindef
In file "a.inc",Included from main.asm:5
a.inc:2: enddef without begindef
a.inc:3: enddef without begindef
summary: 11 error(s)
=== status
255
