--import-defines with --warn: what the header reader cannot take is
skipped and named, at the line where it begins: a function-like macro, a
value with a number that is no integer, a #define without a name, #include
and any other directive, words after #else and #endif (passed over), and a
condition that mekro's rules cannot read, whose block is then skipped whole,
#else included. Lines of C code, the null directive "#", and lines in
skipped blocks are passed over without a word. Warnings are not counted.
=== args
--warn --import-defines=w.h main.asm
=== file w.h
#define F(x) ((x)+1)
#define HALF 1.5
#define EXP 1e3
#define BAD 0x
#define NINE 09
#define
#define 1X 2
#define X+1
#include "other.h"
#pragma once
#line 7
#
extern int f(void);
typedef unsigned char byte;
#if VERSION > 2
#define NEW 1
#pragma no
#else
#define OLD 1
#endif
#ifdef A B
#define AB 1
#endif
#if 1
#define KEPT 1
#else X
#endif X
#if 0
#include "nothing.h"
#define F2(x) x
#endif
=== file main.asm
 F(1) HALF EXP BAD NINE X NEW OLD AB KEPT F2
=== out
F(1) HALF EXP BAD NINE X NEW OLD AB 1 F2
=== stdout
w.h:1: warning: function-like macro F skipped
w.h:2: warning: #define HALF skipped: a number that is no integer
w.h:3: warning: #define EXP skipped: a number that is no integer
w.h:4: warning: #define BAD skipped: a number that is no integer
w.h:5: warning: #define NINE skipped: a number that is no integer
w.h:6: warning: #define without a name skipped
w.h:7: warning: #define without a name skipped
w.h:8: warning: #define without a name skipped
w.h:9: warning: #include skipped
w.h:10: warning: #pragma skipped
w.h:11: warning: #line skipped
w.h:15: warning: condition not read: the block is skipped
w.h:21: warning: condition not read: the block is skipped
w.h:26: warning: text after #else passed over
w.h:27: warning: text after #endif passed over
Working...
done, no errors
