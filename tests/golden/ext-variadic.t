Variadic macros under --ext: "..." as the last parameter takes the rest of
the arguments, commas included, in place of __VA_ARGS__; __VA_COUNT__ is
their number, counted as #for counts items (none for an empty rest). The
rest ends at the first ")" outside strings and outside the parentheses it
opens, so "(2, 3)" is one item. "()"
passes no argument; a named parameter left out is still missing. Nine
parameters and "..." are too many: its number takes a parameter too.
=== args
-q --ext main.asm
=== file main.asm
#define V(a, ...) a: __VA_ARGS__ (__VA_COUNT__)
 V(1)
 V(1, 2)
 V(1,  2 , "3,4",, 5)
 V(1, (2, 3))
 V()
#define W(...) [__VA_ARGS__] __VA_COUNT__
 W()
 W( a , b )
#begindef B(x, ...)
 .byte x
 .byte __VA_ARGS__
#enddef
 B(1, 2, 3)
#define T(a,b,c,d,e,f,g,h,i,...) x
T
#define N(a,b,c,d,e,f,g,h,...) __VA_COUNT__
 N(1,2,3,4,5,6,7,8,9,10)
=== out
1:  (0)
1: 2 (1)
1: 2 , "3,4",, 5 (4)
1: (2, 3) (1)
V()
[] 0
[a , b ] 2
.byte 1
 .byte 2, 3
T
2
=== stdout
main.asm:6: missing parameter
main.asm:15: too many parameter
summary: 2 error(s)
=== status
255
