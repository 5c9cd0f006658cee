A #begindef body runs on past the end of an included file into the including
file: the end of the file is one empty body line. "#" lines in the body are
reported where they stand, with the chain while in the included file.
=== args
-l main.asm
=== file main.asm
#include "def.inc"
two
#if X
#enddef
M
=== file def.inc
#begindef M
one
#msg x
=== out
	.line 5,main.asm
one


two

=== stdout
Working...
In file "def.inc",Included from main.asm:1
def.inc:3: #directive in macro-definition
main.asm:3: #directive in macro-definition
summary: 2 error(s)
=== status
255
