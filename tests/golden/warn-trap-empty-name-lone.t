--warn: an empty name in a condition that does not stand between two
operators of one kind (a '&' or '|' that begins the condition, '&' before
'|', a lone '&' after #ifndef) is named as a missing name, not as a doubled
operator, which the line does not hold. Doubled with blanks between, it is
still the doubled operator.
=== args
--warn main.asm
=== file main.asm
#define A
#if & A
#endif
#if A &| A
#endif
#ifndef &
#endif
#if A & & A
#endif
#if A | | A
#endif
=== stdout
Working...
main.asm:2: warning: a name is missing here, and the empty name is false; write the name
main.asm:4: warning: a name is missing here, and the empty name is false; write the name
main.asm:6: warning: a name is missing here, and the empty name is false; write the name
main.asm:6: syntax
main.asm:8: warning: '&&' reads as '&' and an empty name, which is false; write one '&'
main.asm:10: warning: '||' reads as '|' and an empty name, which is false; write one '|'
summary: 1 error(s)
=== status
255
