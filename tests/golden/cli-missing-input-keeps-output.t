A typo in the input name does not touch the output of an earlier run: the
run never starts, and out.s stays exactly as it was.
=== args
-o out.s mian.asm
=== file main.asm
nop
=== file out.s
  lda #1 ; an earlier run
=== out out.s
  lda #1 ; an earlier run
=== stdout
can't open inputfile
=== status
255
