; greet.asm - clear the screen, print a greeting and cycle the character
; in the top left corner until a key is pressed.  One source, two machines:
;
;       mekro -dC64 -o greet.s greet.asm
;       mekro -dVIC20 -o greet.s greet.asm

#include "machine.inc"

        .org LOADADDR
; the BASIC line 10 SYS start, so that RUN starts the program
        .word basic_end, 10
        .byte $9e, SYSADDR, 0
basic_end:
        .word 0

start:
        SETCOLORS(BLACK,BLUE)
        FILL(COLORRAM,WHITE,SCRPAGES)
; $20 is the screen code of a blank
        FILL(SCREEN,$20,SCRPAGES)
        PRINT(greeting)
wait:   inc CELL(0,0)
        jsr GETIN
        beq wait
        rts

greeting:
        .byte $13, $0d, $0d, "HELLO FROM MEKRO", $0d, 0
