<mekro/struct.inc>: blocks nest as deep as the label stack allows, 20 IF
blocks; a 21st is "specialstack overflow", and the ENDIF that closes it
then finds the stack empty.
=== args
--ext main.asm
=== file main.asm
#include <mekro/struct.inc>
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        IF_EQ
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
=== stdout
Working...
main.asm:22: specialstack overflow
main.asm:43: specialstack underflow
main.asm:43: specialstack undeflow
summary: 3 error(s)
=== status
255
