Directives that need an open block, at depth 0. #elif reports only "elif
without if": its condition (here an unclosed parenthesis) is not read. #else
and #endif check their trailing text first, so "syntax" comes before their
message. The state is unchanged: the text that follows is output. A closed
block leaves depth 0 behind, as before it.
Rows: #elif d=0, #else d=0, #endif d=0 (and #if cond true, #endif
disable!=d).
=== args
-dA main.asm
=== file main.asm
#elif junk (
#else junk
#endif junk
#else
#endif
#if A
#endif
#endif
#elif (
#else
x
=== out
x
=== stdout
Working...
main.asm:1: elif without if
main.asm:2: syntax
main.asm:2: else without if
main.asm:3: syntax
main.asm:3: endif without if
main.asm:4: else without if
main.asm:5: endif without if
main.asm:8: endif without if
main.asm:9: elif without if
main.asm:10: else without if
summary: 10 error(s)
=== status
255
