A name without its closing delimiter draws "unterminated filename in
#include"; the rest of the line, blanks included, is taken as the name and
the include is still attempted, with no "syntax" after it. An open double
quote keeps a ";" in the name; in the angle form the remark is cut first.
A name that ends in blanks ends in a tab here: Windows would drop the
spaces at the end of a name and open "a.inc".
=== args
-l main.asm
=== file main.asm
#include "a.inc
#include <b.inc
#include "a.inc 	
#include "a.inc ; not a remark
#include <c;d.inc>
end
=== file a.inc
in a
=== file sysinc/1/b.inc
in b
=== file sysinc/1/c;d.inc
in c;d
=== out
	.line 1,a.inc,main.asm
in a
	.line 1,sysinc/1/b.inc,main.asm
in b
	.line 6,main.asm
end
=== stdout
Working...
main.asm:1: unterminated filename in #include
main.asm:2: unterminated filename in #include
main.asm:3: unterminated filename in #include
main.asm:3: can't open include file "a.inc 	"
main.asm:4: unterminated filename in #include
main.asm:4: can't open include file "a.inc ; not a remark"
main.asm:5: unterminated filename in #include
main.asm:5: can't open include file "c"
summary: 8 error(s)
=== status
255
