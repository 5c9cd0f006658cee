Groups of one command with text after them, each command with and without
what it needs: a print of an empty stack prints the null label, pop and
swap on an empty stack print nothing, a push onto a full stack (line 31)
is refused, and two groups may touch (lines 10 and 11).
=== args
main.asm
=== file main.asm
%%ptop%% on an empty stack
%%plast%% on an empty stack
%%pop%% on an empty stack
%%swap%% on an empty stack
%%pcur%% the counter
%%next%% moves it on
%%push%% keeps it
%%ptop%% the top
%%plast%% below the top, of one
%%pcur%%%%ptop%% two groups
%%pcur%%x%%ptop%% and text between
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%next%%%%push%% of twenty-one
%%pop%% one off the top
%%pop%%
%%plast%% one below the top, here
=== out
__null on an empty stack
__null on an empty stack
on an empty stack
on an empty stack
__0 the counter
moves it on
keeps it
__1 the top
__null below the top, of one
__1__1 two groups
__1x__1 and text between
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
of twenty-one
one off the top
__17 one below the top, here
=== stdout
Working...
main.asm:1: specialstack underflow
main.asm:2: specialstack underflow
main.asm:3: specialstack undeflow
main.asm:4: specialstack underflow
main.asm:9: specialstack underflow
main.asm:31: specialstack overflow
main.asm:35: non empty special stack at end of file
summary: 7 error(s)
=== status
255
