Without --ext the directives of the extended language are unknown
directives, also in disabled text, and the lines between them are ordinary
lines; a "..." parameter is a parameter named "...", and "b=1" in a
parameter list is the "syntax" it always was.
=== args
-q main.asm
=== file main.asm
#rept 2, i
 i
#endrept
#for x in a, b
#endfor
#once
#warning careful
#if X
#rept 2
#endif
#define V(a, ...) a __VA_ARGS__
V(1, 2)
#define D(a, b=1) a b
=== out
i
1 __VA_ARGS__
=== stdout
main.asm:1: unknown directive "rept 2, i"
main.asm:3: unknown directive "endrept"
main.asm:4: unknown directive "for x in a, b"
main.asm:5: unknown directive "endfor"
main.asm:6: unknown directive "once"
main.asm:7: unknown directive "warning careful"
main.asm:9: unknown directive "rept 2"
main.asm:13: syntax
summary: 8 error(s)
=== status
255
