A file that cannot be opened is reported under the name the directive
gives, in the angle form too, and however long it is; a folder is not a
file. The including file goes on with its next line and an unchanged
pedigree.
=== args
-l main.asm
=== file main.asm
#include "nothere.inc"
one
#include <nothere.inc>
two
#include "inner.inc"
three
#include "sub"
#include <sub>
#include "a_very_long_include_file_name_that_is_well_beyond_the_seventy_three_characters.inc"
=== file inner.inc
#include "deeper.inc"
in inner
=== mkdir sub
=== mkdir sysinc/1/sub
=== out
	.line 2,main.asm
one
	.line 4,main.asm
two
	.line 2,inner.inc,main.asm
in inner
	.line 6,main.asm
three
=== stdout
Working...
main.asm:1: can't open include file "nothere.inc"
main.asm:3: can't open include file "nothere.inc"
In file "inner.inc",Included from main.asm:5
inner.inc:1: can't open include file "deeper.inc"
main.asm:7: can't open include file "sub"
main.asm:8: can't open include file "sub"
main.asm:9: can't open include file "a_very_long_include_file_name_that_is_well_beyond_the_seventy_three_characters.inc"
summary: 6 error(s)
=== status
255
