Four levels of included files. ".line" carries the whole pedigree, innermost
first; every file starts at line 1 and the including file goes on at the
directive's line plus 1. A report at the deepest level prints four "Included
from" lines; an #include of a missing file there is only reported and the
run goes on. Back one level, the chain is printed again.
=== args
-l main.asm
=== file main.asm
main 1
#include "l1.inc"
main 3
=== file l1.inc
l1 1
#include "l2.inc"
l1 3
=== file l2.inc
l2 1

#include "l3.inc"
l2 4
=== file l3.inc
#include "l4.inc"
l3 2
#enddef
=== file l4.inc
l4 1
#include "nothere.inc"
#enddef
l4 4
=== out
	.line 1,main.asm
main 1
	.line 1,l1.inc,main.asm
l1 1
	.line 1,l2.inc,l1.inc,main.asm
l2 1
	.line 1,l4.inc,l3.inc,l2.inc,l1.inc,main.asm
l4 1
	.line 4,l4.inc,l3.inc,l2.inc,l1.inc,main.asm
l4 4
	.line 2,l3.inc,l2.inc,l1.inc,main.asm
l3 2
	.line 4,l2.inc,l1.inc,main.asm
l2 4
	.line 3,l1.inc,main.asm
l1 3
	.line 3,main.asm
main 3
=== stdout
Working...
In file "l4.inc",Included from l3.inc:1
Included from l2.inc:3
Included from l1.inc:2
Included from main.asm:2
l4.inc:2: can't open include file "nothere.inc"
l4.inc:3: enddef without begindef
In file "l3.inc",Included from l2.inc:3
Included from l1.inc:2
Included from main.asm:2
l3.inc:3: enddef without begindef
summary: 3 error(s)
=== status
255
