Groups before the first string or backslash of a line run as in a line
without any; from there on the quotes and backslashes count (lines 1, 2, 5
and 6). A quote inside a group that runs opens no string (lines 3 and 4).
After a protected '%' the closing pair opens a group of its own (line 2).
A multi-line body is one text: a string on one of its lines protects only
the groups inside it, before and after the groups that run.
=== args
main.asm
=== file main.asm
%%next,pcur%% "%%pcur%%" %%pcur%%
%%pcur%% \%%pcur%% %%next,pcur%%
%%pcur"%% "x" %%pcur%%
%%pcur%% %%pcur%%%%"%%pcur%%"
%%next,push%% %%oops %% "a" %%ptop%%
%%pcur%% a \\ %%pcur%%
#begindef BLOCK(Pa)
        %%next,push%%
        db "Pa %%ptop%%"
%%ptop%%: db Pa
        db "\"" %%ptop%%
        %%pop%%
#enddef
BLOCK(x)
BLOCK("q")
%%next,pcur%% %%pcur
=== out
__1 "%%pcur%%" __1
__1 \%%pcurnext,pcur%%
__1 "x" __1
__1 __1pcur%%"
"a" __2
__2 a \\ __2

        db "x %%ptop%%"
__3: db x
        db "\"" __3
        

        db "q %%ptop%%"
__4: db q
        db "\"" __4
        
__5 %%pcur
=== stdout
Working...
main.asm:2: unknown specialfunction
main.asm:2: unterminated specialfunction
main.asm:3: "," expected
main.asm:3: unknown specialfunction
main.asm:4: unknown specialfunction
main.asm:4: unknown specialfunction
main.asm:4: unterminated specialfunction
main.asm:5: unknown specialfunction
main.asm:16: unterminated specialfunction
main.asm:17: non empty special stack at end of file
summary: 10 error(s)
=== status
255
