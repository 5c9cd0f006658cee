--import-defines without --warn: the lines that are skipped are skipped
without a word.
=== args
--import-defines=w.h main.asm
=== file w.h
#define F(x) ((x)+1)
#define HALF 1.5
#include "other.h"
#if VERSION > 2
#endif
#if 1
#endif X
#define G 1
=== file main.asm
 F(1) HALF G
=== out
F(1) HALF 1
=== stdout
Working...
done, no errors
