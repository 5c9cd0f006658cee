--warn under -s: the first line of a macro's expansion stands where the call
stood, so a body that begins with a label (a name or a label group in the
first column, a ':' or an '=' after it), called from an indented line, puts
the label after the call's blanks, where dasm reads it as a mnemonic. The
warning stands at the call and says to write the call at the line's start;
so also for a call on an indented line of a body (line 23), whose blanks
stay in the output.
A call at the start of a line, a body that begins with an indented line or
with an instruction in its first column (meant to take the call's
indentation), a body of one line and a macro name that is no call (a macro
with parameters without its "(") draw none. The output is what it is
without --warn.
=== args
-s --warn main.asm
=== file main.asm
#begindef WAIT(n)
loop:	ldx #n
	dex
	bne loop
#enddef
#begindef TOP
%%next,push,pcur%% = *
	nop
#enddef
#begindef DELAY(n)
	ldx #n
%%next,push,pcur%%:
	dex
	bne %%ptop,pop%%
#enddef
#begindef AGAIN
jmp %%ptop,pop%%
%%next,pcur%% = *
#enddef
#define DONE done:
#begindef OUTER
	nop
	WAIT(6)
#enddef
	WAIT(3)
WAIT(4)
	TOP
	DELAY(5)
	AGAIN
	DONE
	WAIT
OUTER
=== out
	loop: ldx #3
 dex
 bne loop
loop: ldx #4
 dex
 bne loop
	__1 = *
 nop
	 ldx #5
__2:
 dex
 bne __2
	jmp __1
__3 = *
	done:
	WAIT
 nop
 loop: ldx #6
 dex
 bne loop
=== stdout
Working...
main.asm:23: warning: the body of 'WAIT' begins with a label, which gets this line's indentation; write the call at the line's start
main.asm:25: warning: the body of 'WAIT' begins with a label, which gets this line's indentation; write the call at the line's start
main.asm:27: warning: the body of 'TOP' begins with a label, which gets this line's indentation; write the call at the line's start
done, no errors
