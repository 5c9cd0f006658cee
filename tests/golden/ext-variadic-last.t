Under --ext "..." may stand only last in a parameter list, of #define and
of #begindef alike: before another parameter it is "syntax" and nothing is
defined (without --ext it is a parameter named "...", see ext-off). As
after any #begindef header that defines nothing, the body's lines are
ordinary lines and its #enddef is a stray one.
=== args
-q --ext --notes main.asm
=== file main.asm
#define V(..., a) [a]
V(p, q)
#define W(a, ..., b) [a]
W(1)
#begindef B(..., c)
[c]
#enddef
B(1, 2)
#define U(a, ...) [a __VA_ARGS__]
U(1, 2)
=== out
V(p, q)
W(1)
[c]
B(1, 2)
[1 2]
=== stdout
main.asm:1: syntax
main.asm:1: note: expected ")" after "...", found ", a) [a]"
main.asm:3: syntax
main.asm:3: note: expected ")" after "...", found ", b) [a]"
main.asm:5: syntax
main.asm:5: note: expected ")" after "...", found ", c)"
main.asm:7: enddef without begindef
summary: 4 error(s)
=== status
255
