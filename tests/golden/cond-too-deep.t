Nine nested blocks are accepted; a tenth opening ends the run at once with
"too deep if" (status 255, no summary, no end-of-run checks). Its trailing
"syntax" comes first. What was output before stays in the output file.
Rows: #if/#ifdef/#ifndef with d=9 (here #ifdef), #if cond true, #endif
disable!=d.
=== args
-dA main.asm
=== file main.asm
#if A
#ifdef A
#ifndef Z
#if A
#if A
#if A
#if A
#if A
#if A
nine
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#if A
#if A
#if A
#if A
#if A
#if A
#if A
#if A
#if A
deep
#ifdef A junk
ten
#endif
after
=== out
nine
deep
=== stdout
Working...
main.asm:30: syntax
main.asm:30: too deep if
=== status
255
