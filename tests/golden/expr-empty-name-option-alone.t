-d alone defines a macro whose name and body are empty: "#if" alone is true.
=== args
-d main.asm
=== file main.asm
#if
empty
#else
empty-else
#endif
=== out
empty
=== stdout
Working...
done, no errors
