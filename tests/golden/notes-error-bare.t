With --notes, an #error without text adds no note.
=== args
--notes main.asm
=== file main.asm
#error
=== stdout
Working...
main.asm:1: preprocessing stopped
=== status
255
