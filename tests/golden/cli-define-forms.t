Forms of -d: in -do the "o" is a macro name, not the option; -dFOO= and -dBAR
give empty bodies; a body is the whole rest of the argument (blanks, a second
"=", a ";"), stored without expansion or remark stripping; a name given twice
is not "redefined macro": the first entry is the one found. The macro o
expands wherever it stands as a word; -d alone is harmless in text.
=== args
-do -dFOO= -dBAR '-dSP=a  b' -dEQ==x -dR=1;2 -dK=first -dK=second -dREF=K -d main.asm
=== file main.asm
[o] [FOO] [BAR] [SP] [EQ] [REF]
R
K
#ifdef o
defined: o
#endif
=== out
[] [] [] [a  b] [=x] [K]
1;2
first
defined: 
=== stdout
Working...
done, no errors
