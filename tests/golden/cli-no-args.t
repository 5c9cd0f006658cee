A command line without arguments names no input file: the program's own name
and "No input file", status 1, not the usage text.
=== args

=== absent mekro.out
=== stdout
mekro: No input file
=== status
1
