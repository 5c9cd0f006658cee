--syntax=xa: a #define line reads its remark, constants and strings by the
assembler's rules: the remark ends at its first ":" outside the remark's
strings, code after it stays in the body, and a ";" in a constant is text.
=== args
-q --syntax=xa main.asm
=== file main.asm
#define C1 1 ; r: nop
#define C2 'a;b' ; c
#define C3 2 ; "x:" y
#define C4 3	; plain
[C1] [C2] [C3] [C4]
=== out
[1 : nop] ['a;b' ] [2 ] [3 ]
