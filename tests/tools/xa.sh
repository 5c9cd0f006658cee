#!/usr/bin/env bash
# xa (xa65) and the GNU assembler read --line-format=cpp: xa names the
# source file and line in its errors, the lines of a body called there
# included, and the GNU assembler reads the escapes in a name. The default
# label prefix suits xa.
. "$(dirname "$0")/lib.sh"
need xa

# An error in the second line of a body called in an included file, and
# one in an included file: xa counts on after a marker, so every line has
# its own. (Its message gives the address after the line.)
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
        STORE
A
mekro --line-format=cpp -o prog.s prog.asm
out=$(fails xa -o prog.bin prog.s)
has_start "$out" "lib/io.inc:line 2: "
put lib/io.inc <<'A'
        ldx #0
        lda #(1
A
mekro --line-format=cpp -o prog.s prog.asm
out=$(fails xa -o prog.bin prog.s)
has_start "$out" "lib/io.inc:line 2: "

# Labels with the default prefix: a loop over a skipped store.
put loop.asm <<'A'
#begindef SKIP_FIVE
        cpx #5
        beq %%next,pcur,push%%
#enddef
        * = $1000
        ldx #1
loop    SKIP_FIVE
        stx $10
%%ptop,pop%%:
        inx
        cpx #11
        bne loop
        rts
A
mekro --line-format=cpp -o loop.s loop.asm
succeeds xa -o loop.bin loop.s
# ldx #1, cpx #5, beq +2, stx $10, inx, cpx #11, bne loop, rts
bytes_are loop.bin 'a2 01 e0 05 f0 02 86 10 e8 e0 0b d0 f5 60'

# The GNU assembler reads C escapes: a name with a quote, a backslash and
# a blank comes back whole.
if command -v as >/dev/null 2>&1; then
    put 'odd\ "name".asm' <<'A'
        nop
        no_such_instruction
A
    mekro --line-format=cpp -o gas.s 'odd\ "name".asm'
    out=$(fails as -o gas.o gas.s)
    has "$out" 'odd\ "name".asm:2: Error: no such instruction: `no_such_instruction'"'"
fi
exit 0
