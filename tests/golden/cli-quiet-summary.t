A run with errors under -q: the reports and the summary line are printed, the
progress messages are not; the output file is complete; status 255.
=== args
-q main.asm
=== file main.asm
first
#bogus
second
#endif
third
=== out
first
second
third
=== stdout
main.asm:2: unknown directive "bogus"
main.asm:4: endif without if
summary: 2 error(s)
=== status
255
