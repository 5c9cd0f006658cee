Under --ext a #begindef body may hold loops: their lines are kept in the
body, and the lines of a call are read again as source lines at the
call's line number, so the loop runs at each call, with the call's
arguments; label groups run once per copy; #for goes through __VA_ARGS__.
A macro whose body calls such a macro holds loops too. Other directives
in a body are still reported and left out.
=== args
-q -l --ext main.asm
=== file main.asm
#begindef PUSH(...)
#for r in __VA_ARGS__
 ld r
 pha
#endfor
#enddef
#begindef WAIT(n)
#rept n, i
%%next,push,pcur%%: dex ; i
 bne %%ptop,pop%%
#endrept
#ifdef X
#enddef
 PUSH(a, x)
 PUSH()
 WAIT(2)
#begindef BOTH(v)
 PUSH(v, #0)
#enddef
#define ONE PUSH($10)
 BOTH(y)
 ONE
done
=== out
	.line 14,main.asm
ld a
	.line 14,main.asm
pha
	.line 14,main.asm
ld x
	.line 14,main.asm
pha
	.line 16,main.asm
__1: dex 
	.line 16,main.asm
bne __1
	.line 16,main.asm
__2: dex 
	.line 16,main.asm
bne __2
	.line 21,main.asm
ld y
	.line 21,main.asm
pha
	.line 21,main.asm
ld #0
	.line 21,main.asm
pha
	.line 22,main.asm
ld $10
	.line 22,main.asm
pha
	.line 23,main.asm
done
=== stdout
main.asm:12: #directive in macro-definition
summary: 1 error(s)
=== status
255
