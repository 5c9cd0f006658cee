; hello.asm: flash the border until a key is pressed
#define BORDER  $d020
#define GETIN   $ffe4
#define CELL(col,row) $0400+row*40+col
; DELAY(n): count X down from n.
; Each use gets a loop label of its own.
#begindef DELAY(n)
        ldx #n
%%next,push,pcur%%:
        dex
        bne %%ptop,pop%%
#enddef
; the program
start:  inc BORDER
        inc CELL(39,24)
#ifdef PAL
        DELAY(200)
#else
        DELAY(240)
#endif
        DELAY(100)
; GETIN gives 0 while no key is pressed
        jsr GETIN
        beq start
        rts
