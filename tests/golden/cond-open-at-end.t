Blocks still open when the main file ends draw one "if without endif",
however many there are, with the main file's name and the line number one
past its last line.
Rows: #if cond true, #if cond false, #if with disable!=0.
=== args
-dA main.asm
=== file main.asm
#if A
a
#if Z
b
#if A
c
=== out
a
=== stdout
Working...
main.asm:7: if without endif
summary: 1 error(s)
=== status
255
