--ext finds <mekro/struct.inc>, mekro's own library, after every other
location. IF_xx branches past its block on the opposite flag, ELSE jumps
past its part and defines the label the IF branches to, ENDIF defines the
last label; REPEAT defines the label that UNTIL_xx branches back to; WHILE
does so for ENDWHILE, and DO_xx branches out. The _L forms branch over a
jump. A label stands in the first column, after an empty line where the
macro's call would put it elsewhere; the library itself writes nothing.
=== args
-q --ext main.asm
=== file main.asm
#include <mekro/struct.inc>
        IF_EQ
          nop
        ELSE
          nop
        ENDIF
        REPEAT
          dex
        UNTIL_NE
        WHILE
          dey
        DO_PL
          nop
        ENDWHILE
        IF_CS_L
        ENDIF
        REPEAT
        UNTIL_VS_L
        WHILE
        DO_MI_L
        ENDWHILE
        IF_NE
        ENDIF
        IF_CC
        ENDIF
        IF_VC
        ENDIF
=== out
bne __1
nop
jmp __2
__1 = *
nop

__2 = *

__3 = *
dex
beq __3

__4 = *
dey
bmi __5
nop
jmp __4
__5 = *
bcs __6
        jmp __7
__6 = *

__7 = *

__8 = *
bvs __9
        jmp __8
__9 = *

__10 = *
bmi __11
        jmp __12
__11 = *
jmp __10
__12 = *
beq __13

__13 = *
bcs __14

__14 = *
bvs __15

__15 = *
