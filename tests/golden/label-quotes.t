No group opens inside double quotes or at a '%' right after a backslash (any
backslash, also the second of two). Such text stays as it is, but its
closing pair is not protected and opens a group of its own: at the end of a
line that group is unterminated (line 3), otherwise it runs (line 4 runs
"next" and keeps "\%%pcur"). A backslash before '"' keeps the string from
opening (line 7), also inside one (lines 5 and 6). Single quotes are
ordinary.
=== args
main.asm
=== file main.asm
db "%%pcur%%",0
db "a",%%next,pcur%%
x \%%pcur%%
\%%pcur%%next%%
db "\"%%pcur%%"
db "\\"%%pcur%%
\"%%pcur%%"
"a" %%pcur%% "b"
'%%pcur%%'
a\\%%pcur%%
=== out
db "%%pcur%%",0
db "a",__1
x \%%pcur%%
\%%pcur
db "\"%%pcur%%"
db "\\"%%pcur%%
\"__2"
"a" __2 "b"
'__2'
a\\%%pcur%%
=== stdout
Working...
main.asm:3: unterminated specialfunction
main.asm:10: unterminated specialfunction
summary: 2 error(s)
=== status
255
