#error reports "preprocessing stopped" (its text is not read) and ends the run
at once with status 255: no summary, although an error came before, and no
end-of-run check (the open block is not reported). The lines written before it
stay in the output file; nothing after it is read.
=== args
-l main.asm
=== file main.asm
first
#bogus
#ifdef NOPE
#error hidden
#endif
second
#ifndef NOPE2
  #error stop here ; "quoted"
#endif
#msg never
third
=== out
	.line 1,main.asm
first
	.line 6,main.asm
second
=== stdout
Working...
main.asm:2: unknown directive "bogus"
main.asm:8: preprocessing stopped
=== status
255
