With --notes, a report from a label group that a macro's body brought into
a line names, under the call line, the body line the group was written on
and where the macro was defined, in an include too. A body line that an
inner macro made at the definition counts as the line that called it; a
group of the call line itself gets no such note.
=== args
--notes main.asm
=== file main.asm
#include "lib.inc"
 DELAY(5)
 TWICE
 lda #1 %%pop%%
=== file lib.inc
#begindef DELAY(n)
 ldx #n
%%next,pcur%%:
 dex
 bne %%ptop,pop%%
#enddef
#begindef INNER
 nop
 %%pop%%
#enddef
#begindef TWICE
 INNER
 %%pusj%%
#enddef
=== out
ldx #5
__1:
 dex
 bne __null
nop
 
 
lda #1 
=== stdout
Working...
main.asm:2: specialstack underflow
lib.inc:5: note: in expansion of DELAY, defined at lib.inc:1
main.asm:2: specialstack undeflow
lib.inc:5: note: in expansion of DELAY, defined at lib.inc:1
main.asm:3: specialstack undeflow
lib.inc:12: note: in expansion of TWICE, defined at lib.inc:11
main.asm:3: unknown specialfunction
main.asm:3: note: "pusj" is no command; the commands are next, ptop, push, pop, plast, pcur, swap
lib.inc:13: note: in expansion of TWICE, defined at lib.inc:11
main.asm:4: specialstack undeflow
summary: 5 error(s)
=== status
255
