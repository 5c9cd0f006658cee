-d=1 (and -d alone) define a macro with an empty name: an #if without a
condition is then true, a lone "!" false, and "#ifndef" alone false.
=== args
-d=1 main.asm
=== file main.asm
#if
empty
#else
empty-else
#endif
#if !
bang
#else
bang-else
#endif
#ifndef
ifndef
#else
ifndef-else
#endif
=== out
empty
bang-else
ifndef-else
=== stdout
Working...
done, no errors
