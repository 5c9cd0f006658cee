Control bytes other than tab are dropped wherever they stand (NUL, 1, form
feed, 31, CR); tab, 127 and bytes 128 to 255 are kept. A line of control bytes
only is an empty line. A pending backslash stays pending across a dropped
byte: before a line end it still joins, before a letter it is kept.
=== args
-l main.asm
=== file main.asm esc
a\x00b\x01c\x0cd\x1fe\x0df
x\x09y\x7f\x80\xff\xe9
\x01\x02\x03
g\\\x01
h
i\\\x01j
\x0c
last
=== out esc
\x09.line 1,main.asm
abcdef
\x09.line 2,main.asm
x\x09y\x7f\x80\xff\xe9
\x09.line 5,main.asm
gh
\x09.line 6,main.asm
i\\j
\x09.line 8,main.asm
last
=== stdout
Working...
done, no errors
