An #include inside a loop is read in every copy, with NAME defined as the
copy's index there; the line marks name the included file and go back to
the loop's own lines after it. A loop in an included file must end in
that file: its end reports the loop as unclosed (at the line of the
#include that the reading has gone back to), and the including file goes
on as usual.
=== args
-q -l --ext main.asm
=== file main.asm
#rept 2, k
 before k
#include "body.inc"
#endrept
#include "open.inc"
after
=== file body.inc
 in body k
=== file open.inc
#rept 2
 lost
=== out
	.line 2,main.asm
before 0
	.line 1,body.inc,main.asm
in body 0
	.line 2,main.asm
before 1
	.line 1,body.inc,main.asm
in body 1
	.line 6,main.asm
after
=== stdout
main.asm:5: rept without endrept
summary: 1 error(s)
=== status
255
