An #include in a disabled block does nothing at all, however it is written:
no file is opened, and none of its checks reports. A block that is true
inside a disabled one does not enable it.
=== args
main.asm
=== file main.asm
before
#ifdef NOPE
#include "there.inc"
#include "missing.inc"
#include
#include there.inc
#include "unterminated
#include <there.inc> junk
#include "there.inc" junk
#include"there.inc"
#ifndef NOPE
#include "there.inc"
#endif
#else
mid
#endif
#ifndef NOPE
#else
#include <there.inc>
#endif
after
=== file there.inc
from there
=== file sysinc/1/there.inc
from the system
=== out
before
mid
after
=== stdout
Working...
done, no errors
