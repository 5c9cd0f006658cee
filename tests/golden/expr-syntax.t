Reports of conditions. A missing ")" is one "syntax"; the byte standing in
its place is stepped over (so "(A B" draws one report, "(A BC" a second one
for the C), the end of the line is not. Every term is parsed, so a settled
value does not spare a report ("A | (B", "B & (A | (C"). A ")" or other text
after the expression is the directive's trailing "syntax". Each text line
shows whether its condition came out true.
=== args
-dA -dC main.asm
=== file main.asm
#if (A
open-a
#endif
#if (A B
open-a-b
#endif
#if (A BC
open-a-bc
#endif
#if A)
a-close
#endif
#if B & (A | (C
two-open
#endif
#if A | (B
a-or-open-b
#endif
#if ((A)
open-open-a-close
#endif
#if ()
empty-parens
#endif
#if )
close
#endif
#if A,B
a-comma-b
#endif
#ifndef (B
ifndef-open-b
#endif
#ifndef !A
ifndef-not-a
#endif
end
=== out
open-a
open-a-b
open-a-bc
a-close
a-or-open-b
open-open-a-close
a-comma-b
ifndef-open-b
ifndef-not-a
end
=== stdout
Working...
main.asm:1: syntax
main.asm:4: syntax
main.asm:7: syntax
main.asm:7: syntax
main.asm:10: syntax
main.asm:13: syntax
main.asm:13: syntax
main.asm:16: syntax
main.asm:19: syntax
main.asm:25: syntax
main.asm:28: syntax
main.asm:31: syntax
summary: 12 error(s)
=== status
255
