The tenth opening is fatal in disabled text too, whatever its condition.
Rows: #if/#ifdef/#ifndef with d=9 (here #ifndef), #if with disable!=0, #if
cond false.
=== args
main.asm
=== file main.asm
before
#if Z
#if Z
#if Z
#if Z
#if Z
#if Z
#if Z
#if Z
#if Z
#ifndef Z
never
#endif
=== out
before
=== stdout
Working...
main.asm:11: too deep if
=== status
255
