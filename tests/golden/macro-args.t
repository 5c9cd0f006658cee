Reading the arguments of a call. Blanks and tabs before an argument are
skipped, those after it belong to it; an argument that begins and ends with a
double quote loses the two quotes (also "a" "b"), but not when a blank stands
after the closing one; "," and ")" end an argument only outside double
quotes; parentheses are not counted (M2((1,2)) leaves a ")" behind); a ";" in
an argument is text. Every report abandons the call: what was expanded before
it stays, the call and the rest of the line, remark included, stay as
written. An unclosed double quote gives "unterminated string" and then
"syntax".
=== args
main.asm
=== file main.asm
#define X 1
#define M(a) [a]
#define M2(a,b) [a|b]
M() M( 1 ) M(	x	)
M("a,b") M("a,b" ) M( "q") M("") M(")") M("a" "b")
M2((1,2)) M2(a"b,c"d,e)
M2(1, 2 ) M2(,)
X M2() X ; r
X M2(1) X ; r
X M2(1,2,3) X ; r
X M(1 X ; r
X M("1 X ; r
X M2("1,2 X
X M2 (1,2) M2(1;2,3) ; r
M(
M2(1,2)M2(3,4)
=== out
[] [1 ] [x	]
[a,b] ["a,b" ] [q] [] [)] [a" "b]
[(1|2]) [a"b,c"d|e]
[1|2 ] [|]
1 M2() X ; r
1 M2(1) X ; r
1 M2(1,2,3) X ; r
1 M(1 X ; r
1 M("1 X ; r
1 M2("1,2 X
1 M2 (1,2) [1;2|3] 
M(
[1|2][3|4]
=== stdout
Working...
main.asm:8: missing parameter
main.asm:9: missing parameter
main.asm:10: too many parameters
main.asm:11: syntax
main.asm:12: unterminated string
main.asm:12: syntax
main.asm:13: unterminated string
main.asm:13: syntax
main.asm:15: syntax
summary: 9 error(s)
=== status
255
