--line-format=ca65: a file is declared again at each entry into it, since
ca65 passes over a declaration in a false .if or in a .macro body, and a
.dbg line naming a file it does not know fails. A return from an include
declares nothing, unless the file has had no mark since it was entered
(outer.inc: its first text line follows its include). Two entries with no
mark of the file around them in between count as one.
=== args
-q --line-format=ca65 main.asm
=== file main.asm
.if 0
#include "a.inc"
.endif
#include "a.inc"
#include "outer.inc"
#include "a.inc"
#include "a.inc"
last
=== file a.inc
a1
=== file outer.inc
#include "b.inc"
outer
=== file b.inc
b1
=== out
.dbg file, "main.asm", 107, 1700000000
.dbg line, "main.asm", 1
.if 0
.dbg file, "a.inc", 3, 1700000000
.dbg line, "a.inc", 1
a1
.dbg line, "main.asm", 3
.endif
.dbg file, "a.inc", 3, 1700000000
.dbg line, "a.inc", 1
a1
.dbg file, "b.inc", 3, 1700000000
.dbg line, "b.inc", 1
b1
.dbg file, "outer.inc", 23, 1700000000
.dbg line, "outer.inc", 2
outer
.dbg file, "a.inc", 3, 1700000000
.dbg line, "a.inc", 1
a1
.dbg line, "a.inc", 1
a1
.dbg line, "main.asm", 8
last
