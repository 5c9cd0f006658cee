--map: a name of a .line marker between double quotes is read with its
escapes, up to the comma after its closing quote; a name that only opens
with a double quote is read as it stands.
=== args
--map=prog.s
=== file prog.s
	.line 2,"a,b.inc",main.asm
	lda #1
	.line 3,"q\"x\\y.inc",main.asm
	lda #2
	.line 4,"open,main.asm
	lda #3
	.line 5,"q".inc,main.asm
	lda #4
=== stdin
prog.s:2: error: one
prog.s:4: error: two
prog.s:6: error: three
prog.s:8: error: four
=== stdout
a,b.inc:2: error: one
q"x\y.inc:3: error: two
"open:4: error: three
"q".inc:5: error: four
