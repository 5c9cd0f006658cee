--import-defines at the edges of a header: a string left open runs to the
end of its line and takes the value with it; "defined" with no name or an
unclosed parenthesis is a condition that cannot be read, while "defined X"
is read as X; a lone "#" is nothing; a #define on a last line without a line end is read; a comment
left open at the end swallows the rest; a backslash at the very end joins
nothing and is dropped. An empty header defines nothing.
=== args
-q --warn --import-defines=e.h --import-defines=empty.h --import-defines=open.h main.asm
=== file e.h noeol
#define S "a /* b
#if defined(
#define NO1 1
#endif
#if defined X
#define NO2 1
#endif
#
#define LAST 0x7\
=== file empty.h
=== file open.h
#define A 1
/* left open
#define B 2
=== file main.asm
 S|NO1 NO2 LAST|A B
=== out
"a /* b|NO1 NO2 $7|1 B
=== stdout
e.h:2: warning: condition not read: the block is skipped
