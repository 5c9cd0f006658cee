--warn: in a condition, "&&" is '&' and an empty name, which is false, so
"#if A && B" drops its block with both names defined; "||" is '|' and an
empty name. A condition that ends where a name should stand reads the empty
name too (after '&', after the keyword, inside "()"). The warning stands at
the directive, also in a block that is switched off, and says what to write
instead. "#if A & B" and "#if !A | B" draw none. The output is what it is
without --warn.
=== args
--warn main.asm
=== file main.asm
#define A
#define B
#if A && B
	both
#endif
#if A || B
	either
#endif
#if A &
#endif
#ifndef
#endif
#if ()
#endif
#if A & B
	and
#endif
#if !A | B
	or
#endif
#if 0
#if A&&B
#endif
#endif
=== out
either
and
or
=== stdout
Working...
main.asm:3: warning: '&&' reads as '&' and an empty name, which is false; write one '&'
main.asm:6: warning: '||' reads as '|' and an empty name, which is false; write one '|'
main.asm:9: warning: a name is missing here, and the empty name is false; write the name
main.asm:11: warning: a name is missing here, and the empty name is false; write the name
main.asm:13: warning: a name is missing here, and the empty name is false; write the name
main.asm:22: warning: '&&' reads as '&' and an empty name, which is false; write one '&'
done, no errors
