Blocks nested inside disabled text are only counted: a true #if, its #elif
and its #else output nothing, and only the block that disabled the output
(by its #else, a taken #elif or its #endif) enables it again.
Rows: #if with disable!=0; #elif with [d]=1 and disable!=0; #else with [d]=1
and disable!=0; #endif with disable!=d; then #else with [d]=0, #elif with
[d]=0 cond true, #endif with disable=d.
=== args
-dA -dB main.asm
=== file main.asm
#if Z
#if A
x1
#elif B
x2
#else
x3
#endif
#ifndef Z
x4
#endif
#ifdef A
#ifdef B
x5
#endif
x6
#endif
x7
#else
y1
#if A
y2
#else
y3
#endif
y4
#endif
#if Z
#if A
z1
#else
z2
#endif
#elif A
z3
#endif
end
=== out
y1
y2
y4
z3
end
=== stdout
Working...
done, no errors
