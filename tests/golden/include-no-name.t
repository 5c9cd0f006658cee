"missing filename" when nothing is left after the keyword: nothing at all,
blanks and tabs, a remark that is cut off, a macro that expands to nothing.
A name without a delimiter draws "'\"' or '<' expected". The run goes on.
=== args
main.asm
=== file main.asm esc
#define EMPTY
#include
#include   \x09  
#include ; only a remark
#include EMPTY
#include a.inc
#include 'a.inc'
end
=== file a.inc
in a
=== out
end
=== stdout
Working...
main.asm:2: missing filename
main.asm:3: missing filename
main.asm:4: missing filename
main.asm:5: missing filename
main.asm:6: '"' or '<' expected
main.asm:7: '"' or '<' expected
summary: 6 error(s)
=== status
255
