With --notes, the reports made one line past the end of the main file name
where each cause began: every #if still open (its line as written, outer
first), the #begindef without #enddef, and each label push still on the
stack, in an include too. The reports themselves are as without the option.
=== args
--notes -dB main.asm
=== file main.asm
#if B
 %%push%%
#include "blocks.inc"
=== file blocks.inc
#ifdef B ; remark
 %%next,push,pcur%%
#begindef TAIL
 nop
=== out
__1
=== stdout
Working...
main.asm:4: begindef without enddef
blocks.inc:3: note: #begindef TAIL opened here has no #enddef
main.asm:5: if without endif
main.asm:1: note: "#if B" has no #endif
blocks.inc:1: note: "#ifdef B ; remark" has no #endif
main.asm:5: non empty special stack at end of file
main.asm:2: note: pushed here, never popped
blocks.inc:2: note: pushed here, never popped
summary: 3 error(s)
=== status
255
