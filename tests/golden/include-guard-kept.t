With -s or -r a bare remark is written, so a header with a remark beside its
guard writes it each time it is included.
=== args
-q -s -r main.asm
=== file main.asm
#include "g.inc"
#include "g.inc"
=== file g.inc
; a remark
#ifndef G_INC
#define G_INC
#endif
=== out
; a remark
; a remark
