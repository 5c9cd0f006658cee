A group must close on its line. When it does not, "unterminated
specialfunction" is reported, the line keeps its text and gets no label, but
the commands that ran keep their effect on the counter and the stack.
=== args
main.asm
=== file main.asm
x %%next
%%pcur%%
%%next,push, y
%%ptop,pop%%
%%pcur
%%pcur%
%%pcur%%
=== out
x %%next
__1
%%next,push, y
__2
%%pcur
%%pcur%
__2
=== stdout
Working...
main.asm:1: unterminated specialfunction
main.asm:3: unknown specialfunction
main.asm:3: unterminated specialfunction
main.asm:5: unterminated specialfunction
main.asm:6: unknown specialfunction
main.asm:6: unterminated specialfunction
summary: 6 error(s)
=== status
255
