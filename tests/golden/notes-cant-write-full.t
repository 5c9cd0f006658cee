With --notes, an output file whose writes fail is named with the system's
reason (/dev/full takes no bytes; Windows has none).
=== posix
=== args
--notes -o /dev/full main.asm
=== file main.asm
nop
=== stdout
Working...
can't write to outputfile
<command line>:0: note: "/dev/full": No space left on device
=== status
255
