Text after the closing delimiter draws "syntax" (the file is included all
the same). That report is made once the new file's name is on the source
name stack, but at the directive's file and line: on a main-file line it
prints no chain, so the first report in the new file prints its own; on a
line of an included file it prints that file's chain and records the
pedigree that already names the new file, so the first report inside the
new file prints no chain.
=== args
-l main.asm
=== file main.asm
#include "a.inc" junk
#include "b.inc"
end
=== file a.inc
#enddef
in a
=== file b.inc
#include "c.inc" more
#enddef
=== file c.inc
#enddef
in c
=== out
	.line 2,a.inc,main.asm
in a
	.line 2,c.inc,b.inc,main.asm
in c
	.line 3,main.asm
end
=== stdout
Working...
main.asm:1: syntax
In file "a.inc",Included from main.asm:1
a.inc:1: enddef without begindef
In file "b.inc",Included from main.asm:2
b.inc:1: syntax
c.inc:1: enddef without begindef
In file "b.inc",Included from main.asm:2
b.inc:2: enddef without begindef
summary: 5 error(s)
=== status
255
