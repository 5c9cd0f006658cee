#!/usr/bin/env bash
# acme: --line-format=comment, and --map names the source file and line in
# its errors. --label-prefix=@L makes the labels cheap locals, so the
# user's own @loop keeps its scope across them.
. "$(dirname "$0")/lib.sh"
need acme

# An error in an included file, and one in the second line of a body called
# there: both are named with the line of the included file.
put prog.asm <<'A'
#begindef STORE
        sta $10
        sta ($10
#enddef
        * = $1000
        lda #1
#include "lib/io.inc"
        rts
A
put lib/io.inc <<'A'
        ldx #0
        lda #(1
        STORE
A
mekro --line-format=comment -o prog.s prog.asm
out=$(fails acme -f plain -o prog.bin prog.s)
mapped=$("$MEKRO" --map=prog.s <<<"$out")
has_start "$mapped" "Error - File lib/io.inc, line 2 "
has_start "$mapped" "Error - File lib/io.inc, line 3 "

# A loop whose cheap-local label @loop spans a label that a macro makes.
put loop.asm <<'A'
#begindef SKIP_FIVE
        cpx #5
        beq %%next,pcur,push%%
#enddef
        * = $1000
start   ldx #1
@loop   SKIP_FIVE
        stx $10
%%ptop,pop%%
        inx
        cpx #11
        bne @loop
        rts
A
mekro --line-format=comment --label-prefix=@L -o loop.s loop.asm
succeeds acme -f plain -o loop.bin loop.s
bytes_are loop.bin 'a2 01 e0 05 f0 02 86 10 e8 e0 0b d0 f5 60'
exit 0
