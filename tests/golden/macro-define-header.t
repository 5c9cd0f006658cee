Definition headers, one per pair of lines: no body; a parameter list
(whose "(" must follow the name directly); m() as one parameter with an empty
name; an empty formal name that never matches; ten parameters and the
eleventh ("too many parameter", nothing defined); a list not closed by ")"
("syntax", yet defined: the rest starts after the byte found instead, or is
empty at the end of the line); a name followed by "=" and a list that ends
right after "(" or "," ("syntax", nothing defined); "missing argument" for
nothing after the keyword, also once a remark is cut; blanks and tabs around
the name and the formal names; a tab in the body becomes a blank.
=== args
main.asm
=== file main.asm
#define X
[X]
#define TWICE(a) a+a
TWICE(4)
#define SP (a) a
[SP]
#define m() x
m() m(7)
#define E2(,a) a
E2(1,2)
#define TEN(a,b,c,d,e,f,g,h,i,j) j-i-h-g-f-e-d-c-b-a
TEN(1,2,3,4,5,6,7,8,9,0)
#define ELEVEN(a,b,c,d,e,f,g,h,i,j,k) k
ELEVEN
#define MB(a b) x
MB(1)
#define EQ=1
EQ
#define OPEN(
#define LIST(a,
LIST
#define CUT(a
[CUT(5)]
#define
#define ; only a remark
#define	 SPC	tab	body
[SPC]
#define SPACED( a ,	b ) b a
SPACED(1,2)
=== out
[]
4+4
[(a) a]
x x
2
0-9-8-7-6-5-4-3-2-1
ELEVEN
) x
EQ
LIST
[]
[tab body]
2 1
=== stdout
Working...
main.asm:13: too many parameter
main.asm:15: syntax
main.asm:17: syntax
main.asm:19: syntax
main.asm:20: syntax
main.asm:22: syntax
main.asm:24: missing argument
main.asm:25: missing argument
summary: 8 error(s)
=== status
255
