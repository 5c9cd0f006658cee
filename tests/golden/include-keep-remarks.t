With -r the remark stays in the #include line. After the name it is text
that the end-of-line test does not accept ("syntax", the file is included
all the same); in place of the name it is no delimiter.
=== args
-r main.asm
=== file main.asm
#include "a.inc" ; remark
#include ; remark only
#include "a.inc";
done ; kept
=== file a.inc
in a
=== out
in a
in a
done ; kept
=== stdout
Working...
main.asm:1: syntax
main.asm:2: '"' or '<' expected
main.asm:3: syntax
summary: 3 error(s)
=== status
255
