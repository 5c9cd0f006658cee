--label-prefix: every label a group prints begins with the text given, the
label of a failed print ("null") too; the counter and the stack work as
without it.
=== args
-q --label-prefix=@L main.asm
=== file main.asm
%%next,pcur,push%%: ldx #0
@loop: inx
	bne %%ptop%%
	jmp %%pop,plast%%
=== out
@L1: ldx #0
@loop: inx
bne @L1
jmp @Lnull
=== stdout
main.asm:4: specialstack underflow
summary: 1 error(s)
=== status
255
