The rest of a #define line is expanded before it is read. After #define N 10
the line #define N 20 reads "10 20": a macro named 10 with the body 20, no
report. A call in the header is expanded too (P(k) k reads "_k k"); the name
of a macro with parameters without "(" is not, so #define P 1 is "redefined
macro". A formal name that is a macro takes the macro's text. Bodies keep the
bodies of the macros they use as they were then (B stays 1 after A changes),
hold an undefined name as written (LATE), and their own name unexpanded (X).
A remark is cut, the blank before it stays, a ";" in double quotes stays. A
report of the expansion does not stop the definition (Z). Arguments are not
expanded (ARG). A multi-line macro puts its line breaks into the body.
=== args
main.asm
=== file main.asm
#define N 10
#define N 20
N 10
#define P(a) _a
#define P(k) k
_k P(1)
#define P 1
#define Q 7
#define F(Q) Q+1
F(3) 7
#define A 1
#define B A
#undef A
#define A 2
A B
#define X X+1
X
#define LATE EARLY
#define EARLY 5
LATE EARLY
#define R 1 ; remark
[R]
#define S "a;b" ; remark
[S]
#define M(a) <a>
#define Z M(1 ; open
[Z]
#define ARG M(N)
ARG
#begindef TWO
one
two
#enddef
#define BOTH [TWO]
BOTH
=== out
10 20
k _1
3+1 7
2 1
X+1
EARLY 5
[1 ]
["a;b" ]
[M(1 ; open]
<N>
[one
two]
=== stdout
Working...
main.asm:7: redefined macro
main.asm:26: syntax
summary: 2 error(s)
=== status
255
