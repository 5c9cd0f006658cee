A backslash before the line end joins the next physical line; the logical line
carries the number of its last part. Nothing is put between the parts, and
the blanks that begin the continuation stay. Backslash, CR, LF joins as well,
and CR LF line ends read like LF. A backslash before any other character is
kept with it; two backslashes before the line end are both kept and join
nothing.
=== args
-l main.asm
=== file main.asm esc
abc\\
def
mov\\
   a,b
one\\\x0d
two\x0d
x\\
\\
y
\\nop
a\\ b\\\x09c
two\\\\
end
=== out esc
\x09.line 2,main.asm
abcdef
\x09.line 4,main.asm
mov   a,b
\x09.line 6,main.asm
onetwo
\x09.line 9,main.asm
xy
\x09.line 10,main.asm
\\nop
\x09.line 11,main.asm
a\\ b\\\x09c
\x09.line 12,main.asm
two\\\\
\x09.line 13,main.asm
end
=== stdout
Working...
done, no errors
