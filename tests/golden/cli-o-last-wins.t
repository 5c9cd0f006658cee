Of two -o options the later names the output file; the earlier one is never
created. The output file name may come after the input file name.
=== args
-o first.out main.asm -o second.out
=== file main.asm
nop
=== absent first.out
=== absent mekro.out
=== out second.out
nop
=== stdout
Working...
done, no errors
