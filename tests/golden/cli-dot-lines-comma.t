-l: a name that holds a comma is written between double quotes, escaped as
the C preprocessor escapes names, so that the chain of names can be read
apart again; every other name is written as it is, a double quote in it
included.
=== args
-q -l main.asm
=== file main.asm
first
#include "a,b.inc"
last
=== file a,b.inc
in_ab
#include "c.inc"
=== file c.inc
in_c
=== out
	.line 1,main.asm
first
	.line 1,"a,b.inc",main.asm
in_ab
	.line 1,c.inc,"a,b.inc",main.asm
in_c
	.line 3,main.asm
last
