A run ended by #error puts what it wrote until then in place of an earlier
output: the old file does not survive it, and no later line is written.
=== args
-o out.s main.asm
=== file main.asm
first
#error stop
second
=== file out.s
  lda #1 ; an earlier run
  lda #2
=== out out.s
first
=== stdout
Working...
main.asm:2: preprocessing stopped
=== status
255
