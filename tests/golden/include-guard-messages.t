Messages of a header read again behind its guard are the same as when it is
read: an unterminated #if in it, an unknown directive or a stray #enddef in
its block, text after the file name of the #include, and an #include of a
file that is not there.
=== args
main.asm
=== file main.asm
#include "bad.inc"
#include "bad.inc"
#include "a.inc"
#include "missing.inc"
#include "open.inc"
#include "open.inc"
=== file a.inc
#include "g.inc"
#bogus
#include "g.inc" junk
=== file g.inc
#ifndef G_INC
#define G_INC
#endif
=== file bad.inc
#ifndef BAD_INC
#define BAD_INC
#bogus
#enddef
#endif
=== file open.inc
#ifndef OPEN_INC
#define OPEN_INC
#if OPEN_INC
#endif
=== out
=== stdout
Working...
In file "bad.inc",Included from main.asm:1
bad.inc:3: unknown directive "bogus"
bad.inc:4: enddef without begindef
bad.inc:3: unknown directive "bogus"
bad.inc:4: enddef without begindef
In file "a.inc",Included from main.asm:3
a.inc:2: unknown directive "bogus"
In file "a.inc",Included from main.asm:3
a.inc:3: syntax
main.asm:4: can't open include file "missing.inc"
main.asm:7: if without endif
summary: 8 error(s)
=== status
255
