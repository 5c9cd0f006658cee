#if/#ifdef/#ifndef with and without #else, in enabled text. #ifdef takes a
full expression like #if; #if(A) needs no blank. #ifndef is taken when its
term is not defined.
Rows: #if cond true / #if cond false; #else with [d]=0 / #else with [d]=1
and output enabled; #endif with disable=d / #endif with disable!=d.
=== args
-dA -dB=1 main.asm
=== file main.asm
#if A
a1
#else
a2
#endif
#if Z
b1
#else
b2
#endif
#ifdef Z | B
c1
#endif
#ifdef Z
c2
#endif
#if(A)
d1
#endif
#ifndef Z
e1
#else
e2
#endif
#ifndef A
f1
#else
f2
#endif
end
=== out
a1
b2
c1
d1
e1
f2
end
=== stdout
Working...
done, no errors
