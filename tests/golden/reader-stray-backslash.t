A file that ends right after a backslash: "stray \\" at that line, and the
text before the backslash is still a line.
=== args
main.asm
=== file main.asm noeol
first
abc\
=== out
first
abc
=== stdout
Working...
main.asm:2: stray \
summary: 1 error(s)
=== status
255
