-l with multi-line macros: one ".line" per written text line, however many
output lines its expansion makes. A body whose first line is empty makes the
line start with a line break, which is not a blank: the line is written, its
first output line empty. A body of two empty lines keeps one line break (the
trailing one is removed) and still makes two output lines. A #define that
uses a multi-line macro carries its line break.
=== args
-l main.asm
=== file main.asm
#begindef LEAD

x
#enddef
#begindef BLANKS


#enddef
  LEAD
BLANKS
#define ONE1 [LEAD]
ONE1 tail
=== out
	.line 9,main.asm

x
	.line 10,main.asm


	.line 12,main.asm
[
x] tail
=== stdout
Working...
done, no errors
