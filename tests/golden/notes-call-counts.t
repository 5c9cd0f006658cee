With --notes, "missing parameter" and "too many parameters" name the macro,
its parameter count and the count of the call, counted as the call reads
its arguments (a ',' in a string is no separator), then where the macro was
defined: its #define or #begindef line, in an include too.
=== args
--notes main.asm
=== file main.asm
#include "defs.inc"
 lda CELL(1)
 lda CELL(1,"a,b",3)
 ONE(1,2)
 lda CELL(1,2
 ONE(x
=== file defs.inc
; the screen
#define CELL(col,row) $0400+row*40+col
#begindef ONE(a)
 lda a
#enddef
=== out
lda CELL(1)
lda CELL(1,"a,b",3)
ONE(1,2)
lda CELL(1,2
ONE(x
=== stdout
Working...
main.asm:2: missing parameter
main.asm:2: note: CELL takes 2 parameters, the call gives 1
defs.inc:2: note: CELL is defined here
main.asm:3: too many parameters
main.asm:3: note: CELL takes 2 parameters, the call gives 3
defs.inc:2: note: CELL is defined here
main.asm:4: too many parameters
main.asm:4: note: ONE takes 1 parameter, the call gives 2
defs.inc:3: note: ONE is defined here
main.asm:5: syntax
main.asm:5: note: expected ")" to end the arguments of CELL, found the end of the line
main.asm:6: syntax
main.asm:6: note: expected ")" to end the arguments of ONE, found the end of the line
summary: 5 error(s)
=== status
255
