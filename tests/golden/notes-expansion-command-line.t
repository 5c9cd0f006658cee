With --notes, a report from a label group that a -d macro brought in names
the command line as where it was defined.
=== args
--notes -dX=%%pop%% main.asm
=== file main.asm
 X
=== out
=== stdout
Working...
main.asm:1: specialstack undeflow
<command line>:0: note: in expansion of X, defined on the command line
summary: 1 error(s)
=== status
255
