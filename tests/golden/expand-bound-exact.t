The whole expanded text of a line counts against the bound of 16 MiB
(16,777,216 bytes), from the start of the text being expanded (the text line,
or a directive's rest of line) and with the unexpanded rest of the line; a
remark that is cut does not count, the blank before it does. A is 340 bytes, B 41,942, C 4,194,299.
The rest of the #define line, from BIG on, comes to 16,777,216 bytes exactly
and is defined; the text line comes to one byte more: the run ends as the heap
running out would, with what was written before.
=== args
main.asm
=== file main.asm
first
#define A xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
#define B A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A
#define C B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B B
#define BIG C C C C tail5678901 ; a remark: cut, and not counted
#ifdef BIG
big
#endif
C C C C tail5678901234567
last
=== out
first
big
=== stdout
Working...
main.asm:9: out of memory
=== status
255
