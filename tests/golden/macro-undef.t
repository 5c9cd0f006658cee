#undef removes the earliest entry of a name and moves the later ones down:
of -dA=1 -dB=b -dA=2 -dA=3, A is 1, then 2, and after B and the second A are
gone, 3. "missing argument" for no name; a name not in the table is no fault;
text after the name draws "syntax" and removes nothing (also a lone "+"); a
remark, with a tab before it or right after the name, is accepted. The name
is taken as written, not expanded: #undef N removes N, not M. A removed name
can be defined again without a report.
=== args
-dA=1 -dB=b -dA=2 -dA=3 main.asm
=== file main.asm
A B
#undef A
A
#undef B
#undef A
A
#undef
#undef NOTHING
#define X x
#undef X Y
X
#undef X	; gone
X
#define N M
#define M m
#undef N
N M
#undef +
#define X again
X
#undef M;
M
=== out
1 b
2
3
x
X
N m
again
M
=== stdout
Working...
main.asm:7: missing argument
main.asm:10: syntax
main.asm:18: syntax
summary: 3 error(s)
=== status
255
