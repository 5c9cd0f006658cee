--import-defines: the object-like #define lines of a C header become macros
without parameters, their values with the numbers written as the assemblers
read them: hexadecimal as $ and upper-case digits, binary as %, an octal
number in decimal (an assembler would read 017 as seventeen), the suffixes
u and l in any case and combination dropped. Words that hold digits, and
strings and character literals, stay as they are. Blanks at the end of a
value are dropped.
=== args
-q --import-defines=hw.h main.asm
=== file hw.h
#define H1 0x1F
#define H2 0X1f
#define H3 0xabcdefUL
#define B1 0b101
#define B2 0B0011u
#define D1 42
#define D2 10u
#define D3 10U
#define D4 7l
#define D5 7LL
#define D6 99ull
#define D7 99LLU
#define D8 5lu
#define O1 017
#define O2 00
#define ZERO 0
#define NEG -0x10
#define SUM (0x10+010|0b1)
#define WORDS x0x1 R2D2 _0x10
#define STR "0x10;1u" '0' 0x20
#define TRAIL 0x30   
=== file main.asm
 H1 H2 H3
 B1 B2
 D1 D2 D3 D4 D5 D6 D7 D8
 O1 O2 ZERO NEG
 SUM
 WORDS
 STR|
 TRAIL|
=== out
$1F $1F $ABCDEF
%101 %0011
42 10 10 7 7 99 99 5
15 0 0 -$10
($10+8|%1)
x0x1 R2D2 _0x10
"0x10;1u" '0' $20|
$30|
