A command line that prints the usage text starts no run: the output of an
earlier run stays exactly as it was.
=== args
-o out.s main.asm other.asm
=== file main.asm
nop
=== file out.s
  lda #1 ; an earlier run
=== out out.s
  lda #1 ; an earlier run
=== stdout
@usage
=== status
255
