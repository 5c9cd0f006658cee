--import-defines: comments are skipped as in C, each standing for one
blank: a /* comment within a line and across lines (a #define inside it is
not read, and the text after its end goes on the line it began in), a // comment, and comment marks inside strings and character
literals, which are text. A backslash at the end of a line joins the next
one to it, before comments are looked for. Control bytes are dropped, as
the line reader drops them (a line break among them would split the
macro's expansion); a tab stays, and a form feed or vertical tab is a
blank, as in C.
=== args
-q --import-defines=c.h main.asm
=== file c.h esc
/* one */ #define A 1 /* two */
#define B/**/2
#define C 3 // three
/*
#define HIDDEN 1
*/ #define D 4
#define E "/* no */" '//'
#define F 0x10 + \
  0x20
#define G 1 /* begins
ends */
#define L /* begins
ends */ 5
int y; /*
*/ #define M 6
#define H 8\x0d
#define K 1\x01\x07+	2
#define N\x0c7\x0b|\x0b8
// #define I 9 \
#define J 10
=== file main.asm
 A B C D E
 F
 G|
 L|M|
 H|
 K|
 N|
 HIDDEN I J
=== out
1 2 3 4 "/* no */" '//'
$10 +   $20
1|
5|M|
8|
1+ 2|
7 | 8|
HIDDEN I J
