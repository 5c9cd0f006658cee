The input ends inside a body that is skipped in disabled text: "begindef
without enddef", then the open block at the end of the run, one line later
(the line loop asks the reader once more).
=== args
main.asm
=== file main.asm
#ifdef NOPE
#begindef M
x
=== out
=== stdout
Working...
main.asm:4: begindef without enddef
main.asm:5: if without endif
summary: 2 error(s)
=== status
255
