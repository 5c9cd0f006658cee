--import-defines: the header's #if, #ifdef, #ifndef, #elif, #else and #endif
are followed with mekro's own condition rules (a name is true when it is
defined: by -d, by an earlier header or earlier in this one), C's
"defined X", "defined(X)", "&&" and "||" read as the name, "&" and "|";
#if and #elif with a number take its value. An include guard keeps a second
import of the same header from defining anything again. Blocks nest.
=== args
-q -dC64 -dZERO=0 --import-defines=cfg.h --import-defines=cfg.h main.asm
=== file cfg.h
#ifndef CFG_H
#define CFG_H
#ifdef C64
#define SCREEN 0x0400
#else
#define SCREEN 0x1E00
#endif
#if defined(C64) && !defined VIC20
#define BOTH 1
#endif
#if VIC20 || defined(C64)
#define EITHER 1
#endif
#if ZERO
#define ZERO_IS_DEFINED 1
#endif
#if 0
#define NO 1
#elif 0x0
#define NO 2
#elif 2
#define YES 2
#else
#define NO 3
#endif
#if 1
#if SCREEN
#define NESTED 1
#endif
#elif 1
#define NO 4
#endif
#ifndef C64
#define NO 5
#elif FAST
#define NO 6
#else
#define LAST 1
#endif
#endif
=== file main.asm
 SCREEN BOTH EITHER ZERO_IS_DEFINED YES NESTED LAST NO CFG_H|
=== out
$0400 1 1 1 2 1 1 NO |
