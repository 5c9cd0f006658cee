The scan of a text line, one situation per line: a remark is cut and the
blank before it stays; nothing is expanded in double quotes, where ";" is
text, and expansion goes on after the closing quote; single quotes are plain
text, so db ';' is cut; a backslash protects one byte (";", a double quote, a
name's first character: \FOO looks up OO; the second of two backslashes, then
X); a name inside a longer word is no call; an unclosed double quote leaves
the rest as it is, and the next line starts outside strings; a macro with
parameters is a call only with "(" right after its name; the byte after an
expansion starts a new word (M(1)OO). No rescan: arguments are inserted as
written, a ";" or a double quote put in by a body or an argument neither cuts
nor opens anything.
=== args
-dSC=a;b -dDQ=" main.asm
=== file main.asm
#define X 1
#define OO [oo]
#define M(a) <a>
mov ax,X ; load X
"X" X "a;X" X ; r
db ';' X
a\; X ; r
\"X" X
\FOO \X X
\\X \\XX X
XX X_ aX X.Y X+X X@ @X (X)
"open X ; X
X
M x M (X) M(1)OO M(X)
X"X"X
SC X
DQ X
M(";") X ; r
M(a;b) X ; r
=== out
mov ax,1 
"X" 1 "a;X" 1 
db '
a\; 1 
\"1" X
\F[oo] \X 1
\\X \\X1 1
XX X_ aX X.Y 1+1 X@ @X (1)
"open X ; X
1
M x M (1) <1>[oo] <X>
1"X"1
a;b 1
" 1
<;> 1 
<a;b> 1 
=== stdout
Working...
done, no errors
