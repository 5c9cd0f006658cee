With --notes, an output file or dependency file that cannot be written is
named with the system's reason.
=== args
--notes -o nodir/out.s main.asm
=== file main.asm
nop
=== stdout
can't write to outputfile
<command line>:0: note: "nodir/out.s": No such file or directory
=== status
255
