-s with -l: a line that holds only a remark is written, as an empty line when
the remark began the line and as the blanks before it otherwise; a line of
blanks and tabs only is never written and gets no ".line" directive.
=== args
-s -l main.asm
=== file main.asm
; at the start
  	; after blanks
 	 
	mov a,b ; copy
=== out esc
\x09.line 1,main.asm

\x09.line 2,main.asm
  \x09
\x09.line 4,main.asm
\x09mov a,b 
=== stdout
Working...
done, no errors
