The body encoder tries the formal names at every name character, so x is
found at the end of max and of x.x, but not before "_" or "."; inside double
and single quotes and after a backslash alike. Of two equal formal names only
the first is referenced; formal names are tried in list order, and each must
be followed by a separator (ab and a in either order). Tabs in a body become
blanks; a byte 228 (a with diaeresis) is text, and a name character.
=== args
main.asm
=== file main.asm esc
#define M(x) max(x) x.x x_1 ax "x" 'x' \\x
M(5)
#define D(a,a) a
D(1,2)
#define O(a,ab) ab a
O(1,2)
#define O2(ab,a) ab a
O2(1,2)
#define T\x09a\x09\x09b
[T]
#define U \xe4x\xe4
U
#define \xe4 umlaut
\xe4 a\xe4
=== out esc
ma5(5) x.5 x_1 a5 "5" '5' \\5
1
2 1
1 2
[a  b]
\xe4x\xe4
umlaut a\xe4
=== stdout
Working...
done, no errors
