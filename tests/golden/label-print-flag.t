The label is what the last command of a group left; each print command
after the first draws "more than one print command in specialfunction". A
failed ptop leaves the label text alone ("__null" when nothing printed yet),
a failed swap writes "__null" but does not print by itself. Stack empty,
counter 0 throughout.
=== args
main.asm
=== file main.asm
1 %%pcur,ptop%%
2 %%ptop%%
3 %%ptop,pcur%%
4 %%pcur,swap%%
5 %%swap,pcur%%
6 %%swap%%
7 %%pcur,pcur,pcur%%
8 %%plast%%
=== out
1 __0
2 __null
3 __0
4 __null
5 __0
6 
7 __0
8 __null
=== stdout
Working...
main.asm:1: specialstack underflow
main.asm:1: more than one print command in specialfunction
main.asm:2: specialstack underflow
main.asm:3: specialstack underflow
main.asm:3: more than one print command in specialfunction
main.asm:4: specialstack underflow
main.asm:5: specialstack underflow
main.asm:6: specialstack underflow
main.asm:7: more than one print command in specialfunction
main.asm:7: more than one print command in specialfunction
main.asm:8: specialstack underflow
summary: 11 error(s)
=== status
255
