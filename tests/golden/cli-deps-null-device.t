The null device may take both the output and the dependency file: writing
a device takes nothing from another file, so the two are not the same file
here. Run as a make rule that only checks a source does.
=== posix
/dev/null is the null device of a POSIX system.
=== args
-q -o /dev/null --deps=/dev/null main.asm
=== file main.asm
#include "inc.asm"
nop
=== file inc.asm
nop
