--import-defines: a value is read as a #define line reads it, so the macros
defined before it (by -d, an earlier header or an earlier line) are
replaced in it when it is read, and a remark is cut off (the blank
before it stays); headers are read
in the order given, after every -d option and before the input. The
numbers of a -d value are the user's own and stay as written. The input
may #undef an imported macro and define it anew. Works without --ext.
=== args
-q -dHEX=0x10 -dBASE=$C000 --import-defines=one.h --import-defines=two.h main.asm
=== file one.h
#define START BASE
#define END (START + 0x100)
#define TEXT "a;b" ; c
#define HEX2 HEX
=== file two.h
#define LAST END
=== file main.asm
 START END LAST TEXT HEX2|
#undef START
#define START 0
 START
=== out
$C000 ($C000 + $100) ($C000 + $100) "a;b"  0x10|
0
