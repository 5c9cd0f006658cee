An output file whose writes fail (/dev/full takes no bytes): "can't write to
outputfile", status 255, and no "done" line. Windows has no /dev/full.
=== posix
=== args
-o /dev/full main.asm
=== file main.asm
nop
=== stdout
Working...
can't write to outputfile
=== status
255
