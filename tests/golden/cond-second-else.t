Text after a second #else of a block, and after an #elif that follows an
#else, is never output, whichever branch was taken first.
Rows: #else [d]=0, #else [d]=1 enabled, #else [d]=1 disabled, #elif [d]=1
enabled.
=== args
-dA main.asm
=== file main.asm
#if Z
a1
#else
a2
#else
a3
#else
a4
#endif
#if A
b1
#else
b2
#else
b3
#endif
#if Z
#else
c1
#elif A
c2
#endif
#if A
#else
#elif A
d1
#endif
end
=== out
a2
b1
c1
end
=== stdout
Working...
done, no errors
