The angle form tries the six system locations in order and takes the first
that has the name as a file (a folder there does not count; the current
folder is not one of them). The name it was opened under goes into the
pedigree, while reports name the file as requested. The same requested name
found under two different names is a change of chain.
=== args
-l main.asm
=== file main.asm
#include <x.inc>
#include "x.inc"
#include <x.inc>
#include <o1.inc>
#include <o2.inc>
#include <o3.inc>
#include <o4.inc>
#include <o5.inc>
#include <o6.inc>
#include <dir.inc>
#include <cwd.inc>
#include <nope.inc>
=== file sysinc/3/x.inc
x from 3
#enddef
=== file x.inc
x from here
#enddef
=== file sysinc/1/o1.inc
o1 at 1
=== file sysinc/2/o1.inc
o1 at 2
=== file sysinc/2/o2.inc
o2 at 2
=== file sysinc/3/o2.inc
o2 at 3
=== file sysinc/3/o3.inc
o3 at 3
=== file sysinc/4/o3.inc
o3 at 4
=== file sysinc/4/o4.inc
o4 at 4
=== file sysinc/5/o4.inc
o4 at 5
=== file sysinc/5/o5.inc
o5 at 5
=== file sysinc/6/o5.inc
o5 at 6
=== file sysinc/6/o6.inc
o6 at 6
=== mkdir sysinc/1/dir.inc
=== file sysinc/2/dir.inc
dir.inc at 2
=== file cwd.inc
in the current folder
=== out
	.line 1,sysinc/3/x.inc,main.asm
x from 3
	.line 1,x.inc,main.asm
x from here
	.line 1,sysinc/3/x.inc,main.asm
x from 3
	.line 1,sysinc/1/o1.inc,main.asm
o1 at 1
	.line 1,sysinc/2/o2.inc,main.asm
o2 at 2
	.line 1,sysinc/3/o3.inc,main.asm
o3 at 3
	.line 1,sysinc/4/o4.inc,main.asm
o4 at 4
	.line 1,sysinc/5/o5.inc,main.asm
o5 at 5
	.line 1,sysinc/6/o6.inc,main.asm
o6 at 6
	.line 1,sysinc/2/dir.inc,main.asm
dir.inc at 2
=== stdout
Working...
In file "x.inc",Included from main.asm:1
x.inc:2: enddef without begindef
In file "x.inc",Included from main.asm:2
x.inc:2: enddef without begindef
In file "x.inc",Included from main.asm:3
x.inc:2: enddef without begindef
main.asm:11: can't open include file "cwd.inc"
main.asm:12: can't open include file "nope.inc"
summary: 5 error(s)
=== status
255
