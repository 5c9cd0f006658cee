Label groups without faults. The counter starts at 0: "next,pcur" prints
__1, then __2. A group that prints nothing is removed, and a line left empty
is dropped. Groups directly after each other are all run; "%%%%" is an empty
group and vanishes without a message. A group stands anywhere in the line,
also right inside a word.
=== args
main.asm
=== file main.asm
a %%next,pcur%% b
%%next,pcur%%
%%push%%
x%%ptop%%y
%%pop%%
%%next%%%%pcur%%
p%%%%q
%%pcur%%:%%pcur%%
	jmp %%next,push,pcur%%
%%%%%%%%
%%ptop,pop%%: nop
=== out
a __1 b
__2
x__2y
__3
pq
__3:__3
jmp __4
__4: nop
=== stdout
Working...
done, no errors
