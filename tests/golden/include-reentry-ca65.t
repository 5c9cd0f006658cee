--line-format=ca65 as the stack of files changes and comes back between two
text lines: a.inc entered twice with no text line of main.asm between
declares nothing the second time, and neither does main.asm after a
header that writes nothing; an entry with a text line of main.asm before it
declares a.inc again, and so does a.inc entered deeper, from b.inc. The
line marks of -l on the same files: include-reentry-lines.
=== args
-q --line-format=ca65 main.asm
=== file main.asm
start
#include "a.inc"
#include "a.inc"
#include "defs.inc"
mid
#include "a.inc"
#include "b.inc"
end
=== file a.inc
in_a
=== file defs.inc
#define X 1
=== file b.inc
#include "a.inc"
#include "defs.inc"
#include "a.inc"
=== out
.dbg file, "main.asm", 102, 1700000000
.dbg line, "main.asm", 1
start
.dbg file, "a.inc", 5, 1700000000
.dbg line, "a.inc", 1
in_a
.dbg line, "a.inc", 1
in_a
.dbg line, "main.asm", 5
mid
.dbg file, "a.inc", 5, 1700000000
.dbg line, "a.inc", 1
in_a
.dbg file, "a.inc", 5, 1700000000
.dbg line, "a.inc", 1
in_a
.dbg line, "a.inc", 1
in_a
.dbg line, "main.asm", 8
end
