An input path that names a directory cannot be opened as an input file; no
output file is made.
=== args
-o out.asm src
=== mkdir src
=== absent out.asm
=== stdout
can't open inputfile
=== status
255
