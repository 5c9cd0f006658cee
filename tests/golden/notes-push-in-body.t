With --notes, a push still on the label stack at the end that a macro body
made is noted at the body line, with the macro, where it was defined and
the line that called it; a swap moves the notes with the entries, and a pop
drops them.
=== args
--notes main.asm
=== file main.asm
#begindef OPEN
 nop
 %%next,push%%
#enddef
 OPEN
 OPEN
 %%next,push,swap%%
 %%pop%%
=== out
nop
 
nop
 
=== stdout
Working...
main.asm:9: non empty special stack at end of file
main.asm:3: note: pushed here, never popped, in expansion of OPEN, defined at main.asm:1, called at main.asm:5
main.asm:7: note: pushed here, never popped
summary: 1 error(s)
=== status
255
