Under -r nothing is a remark: the ";" and what follows it are expanded like
any text, in a #define line too (R keeps "; one" and X in its body), and
#undef still accepts a remark after the name.
=== args
-r main.asm
=== file main.asm
#define X 1
#define R 1 ; one X
mov ax,X ; load X
R
#undef X ; gone
X
#define M(a) <a>
M(;) ";R" R
=== out
mov ax,1 ; load 1
1 ; one 1
X
<;> ";R" 1 ; one 1
=== stdout
Working...
done, no errors
