An input path that names a directory cannot be opened as an input file.
=== args
-o out.asm src
=== mkdir src
=== out out.asm
=== stdout
can't open inputfile
=== status
255
