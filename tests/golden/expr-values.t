Values of conditions, no macro with an empty name defined. Each text line
names its condition and is output only when the condition is true. Defined:
A, C, X.Y and 7. An empty term (nothing, or an operator where a term is
expected) is false, so "A && C" is false and "A || B" is A | B. Names of
digits are names; "." continues a name; case counts; '!' binds to a term;
'&' binds tighter than '|'; blanks and tabs may stand between all tokens.
=== args
-dA -dC -dX.Y -d7 main.asm
=== file main.asm
#if
empty
#endif
#if !
lone-bang
#endif
#if !!A
bang-bang-a
#endif
#if !!B
bang-bang-b
#endif
#if !(A|B)
not-a-or-b
#endif
#if !(B|D)
not-b-or-d
#endif
#if A && C
a-andand-c
#endif
#if A || B
a-oror-b
#endif
#if B || D
b-oror-d
#endif
#if A &
a-and-at-end
#endif
#if A |
a-or-at-end
#endif
#if B |
b-or-at-end
#endif
#if |A
or-a
#endif
#if &A
and-a
#endif
#if 7
seven
#endif
#if 8
eight
#endif
#if X.Y
x.y
#endif
#if A.B
a.b
#endif
#if X
x
#endif
#if a
a
#endif
#if A | B & D
a-or-b-and-d
#endif
#if B & D | C
b-and-d-or-c
#endif
#if !B & A
not-b-and-a
#endif
#if !A | !C
not-a-or-not-c
#endif
#if	 (  A	|  B )  &  !	D  
blanks
#endif
#if !  ( ! ( A ) )
nested-bangs
#endif
end
=== out
lone-bang
bang-bang-a
not-b-or-d
a-oror-b
a-or-at-end
or-a
seven
x.y
a-or-b-and-d
b-and-d-or-c
not-b-and-a
blanks
nested-bangs
end
=== stdout
Working...
done, no errors
