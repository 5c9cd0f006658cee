--syntax=ASM: #include "name" is looked for beside the including file first,
then as written (from the current folder), then in the --include-dir
folders, and is named as it was opened in line markers and in the
dependency file; reports name it as written. A name from the root is opened
as written only.
=== args
-q -l --syntax=ca65 --include-dir=dirs --deps=out.d main.asm
=== file main.asm
#include "lib/a.inc"
#include "/nowhere/e.inc"
=== file lib/a.inc
#include "b.inc"
#include "c.inc"
#include "d.inc"
#include "e.inc"
=== file lib/b.inc
beside
=== file b.inc
current
=== file c.inc
as_written
=== file dirs/d.inc
include_dir
=== out
	.line 1,lib/b.inc,lib/a.inc,main.asm
beside
	.line 1,c.inc,lib/a.inc,main.asm
as_written
	.line 1,dirs/d.inc,lib/a.inc,main.asm
include_dir
=== out out.d
mekro.out: main.asm lib/a.inc lib/b.inc c.inc dirs/d.inc
lib/a.inc:
lib/b.inc:
c.inc:
dirs/d.inc:
=== stdout
In file "lib/a.inc",Included from main.asm:1
lib/a.inc:4: can't open include file "e.inc"
main.asm:2: can't open include file "/nowhere/e.inc"
summary: 2 error(s)
=== status
255
