After #else and #endif only blanks and a remark may follow. A word there
draws "syntax", and the directive still takes effect. #undef NAME with a
remark removes NAME; #undef NAME extra reports "syntax" and removes nothing.
#enddef with text after it is still just a stray #enddef.
=== args
main.asm
=== file main.asm
#define A a
#define B b
#ifdef NOPE
#else ; fine
else-1
#endif	; fine
#ifdef NOPE
#else word
else-2
#endif word
#undef A ; gone
#undef B extra
#enddef extra
A B
=== out
else-1
else-2
A b
=== stdout
Working...
main.asm:8: syntax
main.asm:10: syntax
main.asm:12: syntax
main.asm:13: enddef without begindef
summary: 4 error(s)
=== status
255
