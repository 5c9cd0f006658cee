An input file that does not exist: "can't open inputfile", status 255, and
"Working..." is not printed. The run never started, so it leaves no output
file behind.
=== args
nosuch.asm
=== absent mekro.out
=== stdout
can't open inputfile
=== status
255
