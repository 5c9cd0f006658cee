With --notes, #error shows its text, as written after the keyword, under
"preprocessing stopped"; an #error without text adds nothing. The run ends
there as without the option.
=== args
--notes main.asm
=== file main.asm
#ifndef C64
#error   pick a machine: -dC64 or -dVIC20 ; "quoted"
#endif
=== stdout
Working...
main.asm:2: preprocessing stopped
main.asm:2: note: #error pick a machine: -dC64 or -dVIC20 ; "quoted"
=== status
255
