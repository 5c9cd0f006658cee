#for under --ext: the list is expanded first, then split at the commas
outside parentheses and strings; each item loses the blanks around it, and
an empty item between two commas is an item too. A list of blanks gives no
copy. NAME's old meaning comes back afterwards; a #for nests in a #rept and
a #rept in a #for.
=== args
-q --ext main.asm
=== file main.asm
#define REGS x, y
#define x old
#for r in a, REGS , (1,2), "p,q",, last
 t r
#endfor
#for r in
 none
#endfor
#for r in   ; a remark
 none
#endfor
#rept 2, i
#for c in i, 9
 .byte c
#endfor
#endrept
 x
=== out
t a
t x
t y
t (1,2)
t "p,q"
t 
t last
.byte 0
.byte 9
.byte 1
.byte 9
old
