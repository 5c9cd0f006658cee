; A first look at mekro: a macro, a conditional block and unique labels.
#define POKE(addr,val)  lda #val : sta addr

#begindef DELAY(n)
        ldx #n
%%next,push,pcur%%:
        dex
        bne %%ptop,pop%%
#enddef

start:  POKE($d020, 0)      ; black border
        DELAY(200)
#ifdef FAST
        DELAY(10)
#else
        DELAY(100)
#endif
        rts
