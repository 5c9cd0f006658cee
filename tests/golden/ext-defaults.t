Default arguments under --ext: a trailing argument left out takes its
default, which is read after "=" up to the next "," or ")" outside strings,
without the blanks around it. An argument given empty is empty, not the
default. A parameter without a default is missing when left out, and one
argument too many is too many. A macro without defaults or "..." is
called as it always is, also under --ext: P() passes one empty argument.
=== args
-q --ext main.asm
=== file main.asm
#define ONE 1
#define D(a, b=ONE, c = "x, y" ) a b c
 D(5)
 D(5,6)
 D(5,6,7)
 D(5,,)
 D()
 D(1,2,3,4)
#define F(a=first, b) a b
 F(,2)
 F()
#define P(a) <a>
 P()
 P(1,2)
#begindef L(n=2)
 ldx #n
#enddef
 L()
 L(9)
=== out
5 1 "x, y"
5 6 "x, y"
5 6 7
5  
D()
D(1,2,3,4)
2
F()
<>
P(1,2)
ldx #2
ldx #9
=== stdout
main.asm:7: missing parameter
main.asm:8: too many parameters
main.asm:11: missing parameter
main.asm:14: too many parameters
summary: 4 error(s)
=== status
255
