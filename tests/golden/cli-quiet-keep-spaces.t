-qs: quiet mode (nothing printed) and leading blanks kept; a line of blanks
only is still dropped.
=== args
-qs main.asm
=== file main.asm
  mov a,b
	nop
   	
x
=== out
  mov a,b
	nop
x
