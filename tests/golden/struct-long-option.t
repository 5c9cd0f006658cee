<mekro/struct.inc> with STRUCT_LONG defined before it: IF_xx, UNTIL_xx and
DO_xx are their long forms, which reach any address.
=== args
-q --ext -dSTRUCT_LONG main.asm
=== file main.asm
#include <mekro/struct.inc>
        IF_EQ
        ENDIF
        REPEAT
        UNTIL_MI
=== out
beq __1
        jmp __2
__1 = *

__2 = *

__3 = *
bmi __4
        jmp __3
__4 = *
