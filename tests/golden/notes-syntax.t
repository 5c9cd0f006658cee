With --notes, each cause of "syntax" says what was expected and shows what
was found there, up to the end of the line: trailing text after a condition,
after #ifndef's name, after #else and #endif, after #undef's name, after an
#include's file name, after a #begindef header and after #enddef; a missing
")" in a condition; a macro name followed by neither "(" nor a blank; and a
parameter list that is cut short or not closed. Every directive takes effect
as it does without the option.
=== args
--notes -dA main.asm
=== file main.asm
#if A B
#elif (A | B
#endif x
#ifndef A B
#else ; fine
#else y
#endif
#define X 1
#undef X y
#include "e.inc" more
#define M- 1
#define P(a
#define Q(a,
#begindef R(a) x
#enddef y
=== file e.inc
=== stdout
Working...
main.asm:1: syntax
main.asm:1: note: expected the end of the line after the condition, found "B"
main.asm:2: syntax
main.asm:2: note: expected ")" to close the "(", found the end of the line
main.asm:3: syntax
main.asm:3: note: expected the end of the line after #endif, found "x"
main.asm:4: syntax
main.asm:4: note: expected the end of the line after the name, found "B"
main.asm:6: syntax
main.asm:6: note: expected the end of the line after #else, found "y"
main.asm:9: syntax
main.asm:9: note: expected the end of the line after the name "X", found "y"
main.asm:10: syntax
main.asm:10: note: expected the end of the line after the file name, found "more"
main.asm:11: syntax
main.asm:11: note: expected "(", a blank or the end of the line after the macro name "M", found "- 1"
main.asm:12: syntax
main.asm:12: note: expected "," or ")" after the parameter "a", found the end of the line
main.asm:13: syntax
main.asm:13: note: expected a parameter name, found the end of the line
main.asm:14: syntax
main.asm:14: note: expected the end of the line after the #begindef header, found "x"
main.asm:15: syntax
main.asm:15: note: expected the end of the line after #enddef, found "y"
summary: 12 error(s)
=== status
255
