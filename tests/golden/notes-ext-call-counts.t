With --notes under --ext, a call of a macro with defaults or "..." that
gives too many or too few arguments names the parameters it takes, those
without a default and the count it gives, and where it was defined; one
whose arguments run to the end of the line says what was expected.
=== args
--ext --notes main.asm
=== file main.asm
#define V(a_,b_=2) a_ b_
 V(1,2,3)
 V()
 V(1 2
#define W(a_,...) a_ __VA_ARGS__
 W()
 W(1
#define U(a_=1,b_=2) a_
 U(1,2,3)
=== stdout
Working...
main.asm:2: too many parameters
main.asm:2: note: V takes 2 parameters, 1 of them without a default, the call gives 3
main.asm:1: note: V is defined here
main.asm:3: missing parameter
main.asm:3: note: V takes 2 parameters, 1 of them without a default, the call gives 0
main.asm:1: note: V is defined here
main.asm:4: syntax
main.asm:4: note: expected ")" to end the arguments of V, found the end of the line
main.asm:6: missing parameter
main.asm:6: note: W takes 1 parameter, and "...", the call gives 0
main.asm:5: note: W is defined here
main.asm:7: syntax
main.asm:7: note: expected ")" to end the arguments of W, found the end of the line
main.asm:9: too many parameters
main.asm:9: note: U takes 2 parameters, 0 of them without a default, the call gives 3
main.asm:8: note: U is defined here
summary: 6 error(s)
=== status
255
