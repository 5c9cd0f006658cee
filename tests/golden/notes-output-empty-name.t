With --notes, an empty output file name (-o '') is named with why it cannot
be written, not with the reason of some earlier failure, and the run still
ends before the input is opened.
=== args
--notes -o '' missing.asm
=== stdout
can't write to outputfile
<command line>:0: note: "": an empty name names no file
=== status
255
