Multi-line bodies. Each body line is expanded (with the macros as they are
now: V is 1 in K's body even after V becomes 2) and encoded, with its leading
blanks, tabs as blanks, and its remark cut; the formal names stay in force
while a call of another macro in a body line is expanded (N(1) before mov a).
Lines are joined by a line break, and one trailing line break is removed, so
an empty last line leaves one. #enddef right after the header gives an empty
body; blanks around the "#" of #enddef and a remark after it are accepted;
text after it draws "syntax" and still ends the body, as text after the
header draws "syntax" and still reads the body. A "#" line in the body is
reported and leaves an empty line. A macro is not expanded in its own body.
=== args
main.asm
=== file main.asm
#define N(x) (x)
#define V 1
#begindef M(a)
push a
pop a
#enddef
M(1)
#begindef IND
x
	  y ; cut
#enddef
IND
#begindef EMPTY
#enddef
[EMPTY]
#begindef GAPS
a

b

  #  enddef ; fine
GAPS
c
#begindef K(a) extra
N(1) V
mov a
#if V
#enddef X
K(7)
#undef V
#define V 2
K(8) V
#begindef SELF
SELF
#enddef
SELF
=== out
push 1
pop 1
x
   y 
[]
a

b

c
(1) 1
mov 7

(1) 1
mov 8
 2
SELF
=== stdout
Working...
main.asm:24: syntax
main.asm:27: #directive in macro-definition
main.asm:28: syntax
summary: 3 error(s)
=== status
255
