The input ends inside a body: "begindef without enddef" comes at the line
number the reader has reached, one past the last line.
=== args
main.asm
=== file main.asm
#begindef M(a)
one a
#msg x
=== out
=== stdout
Working...
main.asm:3: #directive in macro-definition
main.asm:4: begindef without enddef
summary: 2 error(s)
=== status
255
