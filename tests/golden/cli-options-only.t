Valid options without an input file name: "No input file", status 1. The -o
file is not created, and the lone "-" is passed over.
=== args
-q - -lrs -dX=1 -o out.asm
=== absent out.asm
=== absent mekro.out
=== stdout
mekro: No input file
=== status
1
