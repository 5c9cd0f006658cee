--warn: a definition line is expanded before it is read, so a second
"#define N 20" defines a macro named 10 and every later 10 becomes 20. The
warning stands at the second definition and says to #undef the name first;
#begindef warns the same, and so does a macro with parameters whose header
is a call of it. After #undef the name is free again: no warning. The output
is what it is without --warn.
=== args
--warn main.asm
=== file main.asm
#define N 10
#define N 20
#define M 5
#begindef M
	nop
#enddef
#define P(a) a
#define P(a) a
#undef N
#define N 30
	.byte 10, N, 5
=== out
.byte 20, 30,  nop
=== stdout
Working...
main.asm:2: warning: 'N' is a macro, so this line defines '10'; write #undef N before it
main.asm:4: warning: 'M' is a macro, so this line defines '5'; write #undef M before it
main.asm:8: warning: 'P' is a macro, so this line defines 'a'; write #undef P before it
done, no errors
