Nine nested blocks whose inner five lie in disabled text are counted to the
ninth and closed again without a report: the #else of the fifth block
enables the output once its four inner blocks are closed, and the run goes on
to its end without errors.
=== args
-dA main.asm
=== file main.asm
before
#if A
#if A
#if A
#if A
#if Z
#if A
#if A
#if A
#ifndef A
never
#else
never either
#endif
#endif
#endif
#endif
still disabled
#else
fifth else
#endif
#endif
#endif
#endif
#endif
after
=== out
before
fifth else
after
=== stdout
Working...
done, no errors
