--syntax=xa: a ";" remark ends at its first ":", wherever that falls in
the line (the remark's first bytes, past 16, 32 and 48 of them, a line of
63 bytes or of more than 64), and a ":" on the next line is not the
remark's; lines before a #define and after it alike.
=== args
-q --syntax=xa main.asm
=== file main.asm
 lda #1 ;: nop
 lda #2 ;r
 lda #1 ;rrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #3 ;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx:
 lda #4 ;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx: inx
 lda #5 ;yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
 lda #6 ;zz
x: nop
#define Q 1
 lda #1 ;: nop
 lda #2 ;r
 lda #1 ;rrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #1 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr: nop
 lda #2 ;rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
 lda #3 ;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx:
 lda #4 ;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx: inx
 lda #5 ;yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
 lda #6 ;zz
x: nop
=== out
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #3 :
lda #4 : inx
lda #5 
lda #6 
x: nop
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #1 : nop
lda #2 
lda #3 :
lda #4 : inx
lda #5 
lda #6 
x: nop
