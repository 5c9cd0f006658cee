A last line without a line end is still a line, and is written with one.
=== args
-l main.asm
=== file main.asm noeol
first
last
=== out
	.line 1,main.asm
first
	.line 2,main.asm
last
=== stdout
Working...
done, no errors
