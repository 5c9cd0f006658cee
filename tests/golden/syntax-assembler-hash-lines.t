--syntax=ASM: a "#" line whose keyword is no directive of mekro's belongs to
the assembler and goes to the output as it was read (not expanded, its
remark kept), after its leading blanks like a text line and with a line
marker under -l; in a disabled block it is dropped. mekro's own directives
work as ever, and a "#" alone still does nothing.
=== args
-q -l --syntax=xa main.asm
=== file main.asm
#define N 5
  #print N ; a remark
#echo "ok; N"
#if 0
#iflused gone
#endif
#
	lda #N
#IF N
=== out
	.line 2,main.asm
#print N ; a remark
	.line 3,main.asm
#echo "ok; N"
	.line 8,main.asm
lda #5
	.line 9,main.asm
#IF N
