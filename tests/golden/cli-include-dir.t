--include-dir: the folders given are searched for #include <name> in the
order given, before the system locations (sysinc/1 to 6 here), a folder's
name with or without a final slash and whatever it holds; the name pushed is
the one the file was opened under, as -l shows. A quoted name is opened as
written and not searched for.
=== args
-l --include-dir=d1 --include-dir=d2/ '--include-dir=p%sq' main.asm
=== file main.asm
#include <a.inc>
#include <b.inc>
#include <c.inc>
#include <d.inc>
#include "d.inc"
=== file d1/b.inc
b from d1
=== file d2/a.inc
a from d2
=== file d2/b.inc
b from d2
=== file sysinc/1/a.inc
a from sysinc
=== file sysinc/3/c.inc
c from sysinc
=== file p%sq/d.inc
d from p%sq
=== out
	.line 1,d2/a.inc,main.asm
a from d2
	.line 1,d1/b.inc,main.asm
b from d1
	.line 1,sysinc/3/c.inc,main.asm
c from sysinc
	.line 1,p%sq/d.inc,main.asm
d from p%sq
=== stdout
Working...
main.asm:5: can't open include file "d.inc"
summary: 1 error(s)
=== status
255
