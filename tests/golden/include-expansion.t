The rest of an #include line goes through macro expansion first. Text
between double quotes is left alone, so a quoted name is taken as written;
an angle name is expanded; a macro may supply the whole delimited name; a
remark after the name is cut off, but a ";" inside double quotes is part of
the name.
=== args
-l main.asm
=== file main.asm
#define DIR lib
#define HDR "lib/b.inc"
#include "DIR/a.inc"
#include <DIR/a.inc>
#include HDR
#include "lib/a.inc" ; the library
#include "a;b.inc"
end
=== file DIR/a.inc
folder named as written
=== file lib/a.inc
folder lib
=== file sysinc/1/DIR/a.inc
system folder named as written
=== file sysinc/1/lib/a.inc
system folder lib
=== file lib/b.inc
via macro
=== file a;b.inc
semicolon
=== out
	.line 1,DIR/a.inc,main.asm
folder named as written
	.line 1,sysinc/1/lib/a.inc,main.asm
system folder lib
	.line 1,lib/b.inc,main.asm
via macro
	.line 1,lib/a.inc,main.asm
folder lib
	.line 1,a;b.inc,main.asm
semicolon
	.line 8,main.asm
end
=== stdout
Working...
done, no errors
