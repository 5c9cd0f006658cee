After "o" the next argument is the output file and the letters after "o" in
the same argument are not read: -oq is not quiet.
=== args
-oq out.asm main.asm
=== file main.asm
nop
=== out out.asm
nop
=== absent mekro.out
=== stdout
Working...
done, no errors
