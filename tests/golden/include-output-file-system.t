In the angle form the output file is passed over like a folder: the search
goes on at the next location.
=== args
-o sysinc/2/out.inc main.asm
=== file main.asm
first
#include <out.inc>
last
=== file sysinc/2/out.inc
stale
=== file sysinc/3/out.inc
third
=== out sysinc/2/out.inc
first
third
last
=== stdout
Working...
done, no errors
