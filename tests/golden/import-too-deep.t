--import-defines: a header's blocks nest 9 deep, as the input's do; a tenth
ends the run at once with "too deep if" at its line, before the input is
opened, so no output is written.
=== args
-q --import-defines=deep.h main.asm
=== file deep.h
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
=== file main.asm
 x
=== absent mekro.out
=== stdout
deep.h:10: too deep if
=== status
255
