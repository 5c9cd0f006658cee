Command words are exact, case-sensitive and end at a separator: NEXT, next1,
next_, next.x and a word after a blank are no commands ("unknown
specialfunction", skipped to the next ',' or '%'). After a command only ',',
the closing pair or the end of the line may follow; anything else draws
"\",\" expected", and the scan goes on at that character. "%%,%%" is one
unknown command.
=== args
main.asm
=== file main.asm
%%NEXT%%
%%next1%%
%%next_%%
%%next.x%%
%% next%%
%%,%%
%%pcur%%
%%next ,pcur%%
%%next-pcur%%
%%pcur %%
%%pcur;x%%
=== out
__0
__1
__2
%%pcur
=== stdout
Working...
main.asm:1: unknown specialfunction
main.asm:2: unknown specialfunction
main.asm:3: unknown specialfunction
main.asm:4: unknown specialfunction
main.asm:5: unknown specialfunction
main.asm:6: unknown specialfunction
main.asm:8: "," expected
main.asm:8: unknown specialfunction
main.asm:9: "," expected
main.asm:9: unknown specialfunction
main.asm:10: "," expected
main.asm:10: unknown specialfunction
main.asm:11: unterminated specialfunction
summary: 13 error(s)
=== status
255
