An #elif reads and checks its condition in every case: after a taken branch,
inside disabled text, and before any branch was taken. Its "syntax" reports
come, and its text stays out unless the block takes it.
Rows: #elif [d]=1 with output enabled (line 3) and then disabled (line 5);
#elif [d]=1 inside disabled text; #elif [d]=0 cond true (the value of "(A"
is A's, despite the missing ")").
=== args
-dA main.asm
=== file main.asm
#if A
a1
#elif (B
a2
#elif B C
a3
#endif
#if Z
#if A
#elif (A
#endif
#endif
#if Z
#elif (A
b1
#endif
=== out
a1
b1
=== stdout
Working...
main.asm:3: syntax
main.asm:5: syntax
main.asm:10: syntax
main.asm:14: syntax
summary: 4 error(s)
=== status
255
