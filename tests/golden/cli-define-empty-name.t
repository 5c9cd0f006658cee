-d alone defines a macro whose name is empty. It shows when #define E 5 (with
E empty from -dE) expands to the header " 5", whose name is empty too: that
name is already in the table, so "redefined macro".
=== args
-d -dE main.asm
=== file main.asm
#define E 5
[E]
=== out
[]
=== stdout
Working...
main.asm:1: redefined macro
summary: 1 error(s)
=== status
255
