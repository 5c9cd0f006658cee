Text after a condition, or after #else/#endif, draws "syntax" and the
directive still takes effect as parsed; a ";" remark there is accepted.
#ifndef reads one term only, so "#ifndef Z | A" is "syntax" and its block is
taken because Z is not defined. A condition in disabled text is still
checked. "A)" ends the expression at the ")".
Rows: #if cond true / false, #else [d]=1 enabled, #else [d]=0, #endif
disable=d / disable!=d, #if with disable!=0.
=== args
-dA main.asm
=== file main.asm
#if A ; remark
t1
#endif ; remark
#if A junk
t2
#else junk
t3
#endif junk
#ifndef Z | A
t4
#endif
#if Z
#if A B
#endif
#endif
#if A)
t5
#endif
#if Z x
t6
#else	; tab then remark
t7
#endif
#ifndef A B
t8
#endif
=== out
t1
t2
t4
t5
t7
=== stdout
Working...
main.asm:4: syntax
main.asm:6: syntax
main.asm:8: syntax
main.asm:9: syntax
main.asm:13: syntax
main.asm:16: syntax
main.asm:19: syntax
main.asm:24: syntax
summary: 8 error(s)
=== status
255
