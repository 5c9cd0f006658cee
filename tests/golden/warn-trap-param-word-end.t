--warn: a parameter name is replaced also where it ends a longer word, so
LOADA(5) writes "ld5 #5". The warning stands at the line of the definition
(for #begindef, at the body line), names the parameter and the word, and
says what to write instead; one warning for each word of a line. A name
that ends no word (val, n) draws none, nor does a parameter that begins a
longer word (n in next). The output is what it is without --warn.
=== args
--warn main.asm
=== file main.asm
#define LOADA(a) lda #a
#define LDX(x) ldx #x : ldx #x
#define TABLE(a) .byte $0a, a
#define CLEAN(val) lda #val
#begindef STORE(x)
	stx x
	next x
#enddef
	LOADA(5)
	LDX(7)
	TABLE(1)
	CLEAN(2)
	STORE(3)
=== out
ld5 #5
ld7 #7 : ld7 #7
.byte $01, 1
lda #2
st3 3
 next 3
=== stdout
Working...
main.asm:1: warning: parameter 'a' also replaces the end of 'lda'; give it a name that ends no word, such as 'a_'
main.asm:2: warning: parameter 'x' also replaces the end of 'ldx'; give it a name that ends no word, such as 'x_'
main.asm:3: warning: parameter 'a' also replaces the end of '0a'; give it a name that ends no word, such as 'a_'
main.asm:6: warning: parameter 'x' also replaces the end of 'stx'; give it a name that ends no word, such as 'x_'
done, no errors
