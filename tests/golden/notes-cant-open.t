With --notes, an input file that cannot be opened is named with the
system's reason, placed on the command line as the reports made before the
input is open are.
=== args
--notes nosuch.asm
=== absent mekro.out
=== stdout
can't open inputfile
<command line>:0: note: "nosuch.asm": No such file or directory
=== status
255
