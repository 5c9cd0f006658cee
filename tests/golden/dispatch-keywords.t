The thirteen keywords, each followed by a separator: blanks may stand before
the "#" and between it and the keyword, a condition may follow its keyword
directly, and "ifdef"/"ifndef" are not taken for "if" (the same handler
would then read "def X" and report "syntax").
=== args
main.asm
=== file main.asm
  #  define X 1
#	undef X
 # define Y 2
#ifdef Y
y-is-set
#endif
#ifndef X
x-not-set
#else
never
#endif
#if(Y)
#elif X
#endif
#begindef TWO
one
two
#enddef
TWO
#include "inc.asm"
#msg hello
=== file inc.asm
Y from inc
=== out
y-is-set
x-not-set
one
two
2 from inc
=== stdout
Working...
hello
done, no errors
