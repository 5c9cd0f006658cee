#rept under --ext: the count decimal, $hex or %binary, and from a macro;
NAME defined in each copy as its index from 0 and its old meaning back
afterwards (here a macro with a parameter); a label group runs in every
copy, so each copy has labels of its own; a count of 0 gives no copy; the
copies' lines keep their source line numbers in the line marks.
=== args
-q -l --ext main.asm
=== file main.asm
#define N 2
#define i(x) old x
#rept N, i
%%next,push,ptop%%: lda #i ; copy i
  bne %%ptop,pop%%
#endrept
#rept $3
 nop
#endrept
#rept %10
  #ifdef N
  tax
  #endif
#endrept
#rept 0, i
never
#endrept
 i(1)
=== out
	.line 4,main.asm
__1: lda #0 
	.line 5,main.asm
bne __1
	.line 4,main.asm
__2: lda #1 
	.line 5,main.asm
bne __2
	.line 8,main.asm
nop
	.line 8,main.asm
nop
	.line 8,main.asm
nop
	.line 12,main.asm
tax
	.line 12,main.asm
tax
	.line 18,main.asm
old 1
