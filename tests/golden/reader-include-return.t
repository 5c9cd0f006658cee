An empty included file is one empty line and leaves no trace; the including
file goes on with the line after the #include, numbered as in the file. An
included file whose last line has no line end still gives that line, then
returns.
=== args
-l main.asm
=== file main.asm
before
#include "empty.inc"
after1
#include "part.inc"
after2
=== file empty.inc
=== file part.inc noeol
p1
p2
=== out
	.line 1,main.asm
before
	.line 3,main.asm
after1
	.line 1,part.inc,main.asm
p1
	.line 2,part.inc,main.asm
p2
	.line 5,main.asm
after2
=== stdout
Working...
done, no errors
