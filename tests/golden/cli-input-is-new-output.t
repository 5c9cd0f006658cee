An input named like the output and missing: the output is not made at the
name before the run ends, so the input is not found, rather than read back
empty as a run with no errors.
=== args
mekro.out
=== absent mekro.out
=== stdout
can't open inputfile
=== status
255
