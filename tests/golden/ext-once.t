#once under --ext: a later #include of the file is skipped, also under
another name of the same file and inside a loop; a file without #once is
read each time. #once with text after it is "syntax" and still takes effect.
=== args
-q --ext main.asm
=== file main.asm
#include "lib.inc"
#include "./lib.inc"
#include "sub/../lib.inc"
#rept 2
#include "lib.inc"
#include "plain.inc"
#endrept
#include "other.inc"
#include "other.inc"
=== mkdir sub
=== file lib.inc
#once
lib
=== file plain.inc
plain
=== file other.inc
#once now
other
=== out
lib
plain
plain
other
=== stdout
In file "other.inc",Included from main.asm:8
other.inc:1: syntax
summary: 1 error(s)
=== status
255
