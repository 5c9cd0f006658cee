--map: messages on standard input come out with every position in the file
named (as given, by a longer path to it, or by its last component) replaced
by the source file and line its markers give, in the same syntax; a column
is dropped. A marker line stands for the line it announces, a line before
any marker and positions in other files stay as they are, and no input file
is read: main.asm does not exist, and nothing else is printed.
=== args
--map=out/prog.s main.asm -q
=== file out/prog.s
	*= $1000
	.line 4,inc/io.inc,main.asm
	lda #1
	ldq #2
	.line 9,main.asm
	jmp nowhere
=== stdin noeol
out/prog.s:1:2: error: before any marker
out/prog.s:3:7: error: wrong type 'int'
 	lda #1
 	     ^
/home/me/proj/out/prog.s:4: error: a longer path
prog.s(6): Error: Symbol 'nowhere' is undefined
prog.s (2): error: the marker itself
Error - File prog.s, line 6 (Zone <untitled>): Syntax error.
prog.s:line 4: 1002:Syntax error
other/prog.s:4: error: another file of that name
xprog.s:4: error: another name
prog.s:4 no position here
prog.s: note: searched in the global scope
prog.s(3) and prog.s(6) both
=== stdout noeol
out/prog.s:1:2: error: before any marker
inc/io.inc:4: error: wrong type 'int'
 	lda #1
 	     ^
inc/io.inc:4: error: a longer path
main.asm(9): Error: Symbol 'nowhere' is undefined
inc/io.inc (4): error: the marker itself
Error - File main.asm, line 9 (Zone <untitled>): Syntax error.
inc/io.inc:line 4: 1002:Syntax error
other/prog.s:4: error: another file of that name
xprog.s:4: error: another name
prog.s:4 no position here
prog.s: note: searched in the global scope
inc/io.inc(4) and main.asm(9) both
