Label groups that macro bodies bring into a line run at each expansion, so
macros used several times make unique labels. DELAY is a multi-line loop
that makes its own label and takes it back off the stack; IF_EQ, ELSE and
ENDIF share their labels through the stack, so they nest, here with a DELAY
and a second IF_EQ inside. Only the first line of an expansion loses its
leading blanks.
=== args
main.asm
=== file main.asm
#begindef DELAY(n)
  ldx #n
%%next,push,pcur%%:
  dex
  bne %%ptop,pop%%
#enddef
#begindef IF_EQ(addr)
  lda addr
  bne %%next,push,pcur%%
#enddef
#begindef ELSE
  jmp %%next,pcur%%
%%ptop,pop,push%%:
#enddef
#define ENDIF %%ptop,pop%%:
start:
	DELAY(10)
	IF_EQ(flag)
	DELAY(20)
	IF_EQ(mode)
	nop
	ENDIF
	ELSE
	DELAY(30)
	ENDIF
	DELAY(40)
	rts
=== out
start:
ldx #10
__1:
  dex
  bne __1
lda flag
  bne __2
ldx #20
__3:
  dex
  bne __3
lda mode
  bne __4
nop
__4:
jmp __5
__2:
ldx #30
__6:
  dex
  bne __6
__5:
ldx #40
__7:
  dex
  bne __7
rts
=== stdout
Working...
done, no errors
