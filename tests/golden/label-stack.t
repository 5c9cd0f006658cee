The label stack: plast and swap with and without their argument (one blank
and one digit 1..9), their underflow when d is not below the number of
entries, pop on an empty stack ("specialstack undeflow", as the program
spells it), and a blank followed by anything but 1..9, which is no argument:
the command runs with 1, and the blank draws "\",\" expected" and then
"unknown specialfunction" up to the next ',' or '%'.
=== args
main.asm
=== file main.asm
%%push,next,push,plast%%
%%ptop%%
%%plast 2%%
%%swap,ptop%%
%%plast 1%%
%%next,push,next,push%%
%%swap 3%%
%%plast 3%%
%%plast 2%%
%%swap 4%%
%%pop,pop,pop,pop,pop%%
%%push,next,push,plast 0%%
%%swap  2,ptop%%
%%pop,pop%%
=== out
__0
__1
__null
__0
__1
__0
__1
__3
__3
=== stdout
Working...
main.asm:3: specialstack underflow
main.asm:10: specialstack underflow
main.asm:11: specialstack undeflow
main.asm:12: "," expected
main.asm:12: unknown specialfunction
main.asm:13: "," expected
main.asm:13: unknown specialfunction
summary: 7 error(s)
=== status
255
