-qdX=1: the letters before "d" act (quiet mode), the rest of the argument after
"d" is the definition X with body 1.
=== args
-qdX=1 main.asm
=== file main.asm
lda #X
=== out
lda #1
