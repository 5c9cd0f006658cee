A header that is one #ifndef block writes nothing when it is included again
while its name is defined: blank lines and bare remarks around the block,
nested blocks, a #begindef body, a '#' alone and directives that disabled
text passes over change nothing. After #undef of its name it is read again
whole. A header with text after its #endif, or an #else of its own block,
writes that text each time.
=== args
-q main.asm
=== file main.asm
#include "g.inc"
one G_VALUE
#include "g.inc"
#include "inc/../g.inc"
two
#undef G_INC
#undef G_TWICE
#include "g.inc"
three
#include "after.inc"
#include "after.inc"
#include "else.inc"
#include "else.inc"
#include "g.inc" ; a remark
=== file g.inc
; g: a guarded header

#ifndef G_INC   ; its guard
#define G_INC
#define G_VALUE 7
#
#msg read
#ifdef G_INC
#else
#error never
#endif
#begindef G_TWICE(Pa)
    lda Pa
    sta Pa
#enddef
g text
#endif
  ; the end
=== mkdir inc
=== file after.inc
#ifndef AFTER_INC
#define AFTER_INC
#endif
after text
=== file else.inc
#ifndef ELSE_INC
#define ELSE_INC
first else
#else
second else
#endif
=== out
g text
one 7
two
g text
three
after text
after text
first else
second else
=== stdout
read
read
