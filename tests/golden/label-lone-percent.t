A single '%' where a command is expected neither closes the group nor
begins a command: it draws "unknown specialfunction" once and is stepped
over, and the scan goes on at the next byte as at the start of a command
(a ',' there is then an empty unknown command). The skip over an unknown
word stops in front of it without "\",\" expected". After an unterminated
group the scan of the line goes on at its second '%', so in line 5 the text
"%%next" runs again as a group of its own: the counter moves by two.
=== args
main.asm
=== file main.asm
%%next%pcur%%
%%foo%next,pcur%%
%%%next,pcur%%
%%pcur%,next%%
x%%%next
%%pcur%%
=== out
__1
__2
__3
__3
x%%%next
__6
=== stdout
Working...
main.asm:1: unknown specialfunction
main.asm:2: unknown specialfunction
main.asm:2: unknown specialfunction
main.asm:3: unknown specialfunction
main.asm:4: unknown specialfunction
main.asm:4: unknown specialfunction
main.asm:5: unknown specialfunction
main.asm:5: unterminated specialfunction
main.asm:5: unterminated specialfunction
summary: 9 error(s)
=== status
255
