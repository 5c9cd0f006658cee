Counted reports do not stop the run: the whole new output replaces an earlier
one, and the run ends with status 255.
=== args
-o out.s main.asm
=== file main.asm
first
#bogus
second
=== file out.s
  lda #1 ; an earlier run
=== out out.s
first
second
=== stdout
Working...
main.asm:2: unknown directive "bogus"
summary: 1 error(s)
=== status
255
