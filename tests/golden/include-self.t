A file that includes itself is entered four times, then the fifth #include
hits the nesting limit.
=== args
main.asm
=== file main.asm
#include "self.inc"
main after
=== file self.inc
in self
#include "self.inc"
self after
=== out
in self
in self
in self
in self
=== stdout
Working...
In file "self.inc",Included from self.inc:2
Included from self.inc:2
Included from self.inc:2
Included from main.asm:1
self.inc:2: too many nested includes
=== status
255
