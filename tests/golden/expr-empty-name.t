A macro with an empty name makes every empty term true. It is made here by
expansion: after "#define E" (empty body), "#define E 5" reads as " 5" and
defines the empty name with body 5. Before it, an empty condition is false
and a lone "!" true; after it, the reverse, "A && C" equals A & C, "B || D"
is true through its empty middle term, and "()" is true.
=== args
-dA -dC main.asm
=== file main.asm
#if
before-empty
#endif
#if !
before-bang
#endif
#if A && C
before-a-andand-c
#endif
#define E
#define E 5
#if
after-empty
#endif
#if !
after-bang
#endif
#if A && C
after-a-andand-c
#endif
#if B || D
after-b-oror-d
#endif
#if A &
after-a-and-at-end
#endif
#if B &
after-b-and-at-end
#endif
#if ()
after-empty-parens
#endif
#ifndef
after-ifndef-empty
#endif
#if (
after-open
#endif
=== out
before-bang
after-empty
after-a-andand-c
after-b-oror-d
after-a-and-at-end
after-empty-parens
after-open
=== stdout
Working...
main.asm:36: syntax
summary: 1 error(s)
=== status
255
