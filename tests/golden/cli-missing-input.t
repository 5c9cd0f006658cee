An input file that does not exist: "can't open inputfile", status 255. The
output file has been created before and stays, empty; "Working..." is not
printed.
=== args
nosuch.asm
=== out
=== stdout
can't open inputfile
=== status
255
