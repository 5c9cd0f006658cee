-l: every written text line gets exactly one ".line" directive with its line
number and the pedigree, also when a multi-line macro makes it several output
lines (only the first of them loses its leading blanks). Directive lines, blank lines, lines left empty after the remark is cut,
and text in a disabled block get none.
=== args
-l main.asm
=== file main.asm
#begindef TWO
  lda #1
  sta $d020
#enddef
	first

; only a remark
   	
TWO
#ifdef NOPE
hidden
#endif
last ; cut
=== out
	.line 5,main.asm
first
	.line 9,main.asm
lda #1
  sta $d020
	.line 13,main.asm
last 
=== stdout
Working...
done, no errors
