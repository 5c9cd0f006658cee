#!/usr/bin/env bash
# dasm: --line-format=comment, and --map names the source file and line in
# its errors. dasm reads a name in the first column as a label, so -s keeps
# the leading blanks; the default label prefix suits it.
. "$(dirname "$0")/lib.sh"
need dasm

# An error in an included file, and one in the second line of a body called
# there: both are named with the line of the included file.
put prog.asm <<'A'
#begindef STORE
        sta $10
        stq $10
#enddef
        processor 6502
        org $1000
        lda #1
#include "lib/io.inc"
        rts
A
put lib/io.inc <<'A'
        ldx #0
        ldq #1
        STORE
A
mekro -s --line-format=comment -o prog.s prog.asm
out=$(fails dasm prog.s -f3 -oprog.bin)
mapped=$("$MEKRO" --map=prog.s <<<"$out")
has "$mapped" "lib/io.inc (2): error: Unknown Mnemonic 'ldq'."
has "$mapped" "lib/io.inc (3): error: Unknown Mnemonic 'stq'."

# A loop whose local label .loop spans a label that a macro makes.
put loop.asm <<'A'
#begindef SKIP_FIVE
        cpx #5
        beq %%next,pcur,push%%
#enddef
        processor 6502
        org $1000
start   subroutine
        ldx #1
.loop   SKIP_FIVE
        stx $10
%%ptop,pop%%:
        inx
        cpx #11
        bne .loop
        rts
A
mekro -s --line-format=comment -o loop.s loop.asm
succeeds dasm loop.s -f3 -oloop.bin
bytes_are loop.bin 'a2 01 e0 05 f0 02 86 10 e8 e0 0b d0 f5 60'
exit 0
