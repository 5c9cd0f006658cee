#elif chains: the first true branch is output and no later one, whether it is
the #if itself or an #elif; the #else after a taken branch stays dropped.
Rows: #elif with [d]=0 and cond false / [d]=0 and cond true / [d]=1 with
output enabled / [d]=1 with output disabled (the a4 #elif is R8, the #else
after it sees disable!=0); #if true and false; #endif with disable=d and
disable!=d.
=== args
-dA -dB main.asm
=== file main.asm
#if Z
a1
#elif Y
a2
#elif A
a3
#elif B
a4
#elif B
a4b
#else
a5
#endif
#if A
b1
#elif B
b2
#endif
#if Z
c1
#elif Z | A
c2
#endif
#if Z
d1
#elif Y
d2
#else
d3
#endif
=== out
a3
b1
c2
d3
=== stdout
Working...
done, no errors
