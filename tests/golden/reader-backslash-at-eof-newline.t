A file that ends with a backslash and a line end reports nothing: the line is
continued into the end of the file, so it carries the number one past its own.
=== args
-l main.asm
=== file main.asm
first
abc\
=== out
	.line 1,main.asm
first
	.line 3,main.asm
abc
=== stdout
Working...
done, no errors
