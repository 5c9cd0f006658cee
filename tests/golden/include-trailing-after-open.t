The end-of-line test of #include is made only once the file has opened: a
name that cannot be opened draws no "syntax" for the text after it, in
either form and also with five files open, where a file that opens draws
"syntax" before "too many nested includes". The "syntax" report already
sees the new name in the pedigree, so in a file whose chain has just been
printed it prints that chain again, and the first report inside the new
file prints none.
=== args
main.asm
=== file main.asm
#include "nothere.inc" junk
#include <nothere.inc> junk
#include "b.inc"
#include "n1.inc"
=== file b.inc
#enddef
#include "c.inc" junk
#enddef
=== file c.inc
#enddef
=== file n1.inc
#include "n2.inc"
=== file n2.inc
#include "n3.inc"
=== file n3.inc
#include "n4.inc"
=== file n4.inc
#include "missing.inc" junk
#include "n5.inc" junk
never
=== file n5.inc
never either
=== out
=== stdout
Working...
main.asm:1: can't open include file "nothere.inc"
main.asm:2: can't open include file "nothere.inc"
In file "b.inc",Included from main.asm:3
b.inc:1: enddef without begindef
In file "b.inc",Included from main.asm:3
b.inc:2: syntax
c.inc:1: enddef without begindef
In file "b.inc",Included from main.asm:3
b.inc:3: enddef without begindef
In file "n4.inc",Included from n3.inc:1
Included from n2.inc:1
Included from n1.inc:1
Included from main.asm:4
n4.inc:1: can't open include file "missing.inc"
n4.inc:2: syntax
n4.inc:2: too many nested includes
=== status
255
