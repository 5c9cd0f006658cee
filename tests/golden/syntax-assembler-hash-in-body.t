--syntax=ASM: in a #begindef body, a "#" line of the assembler's is kept in
the body as it stands, not expanded and not cut, with the macro's parameters
put in; a directive of mekro's there is reported as ever. In a body that a
disabled block skips, the assembler's line draws no report either.
=== args
-q --syntax=64tass main.asm
=== file main.asm
#define N 5
#begindef SHOW(x)
  #print x, N ; kept
	lda #x
  #if 1
#enddef
SHOW(7)
#if 0
#begindef Q
#echo in skipped
#enddef
#endif
=== out
#print 7, N ; kept
 lda #7

=== stdout
main.asm:5: #directive in macro-definition
summary: 1 error(s)
=== status
255
