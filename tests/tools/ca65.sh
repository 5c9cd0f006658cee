#!/usr/bin/env bash
# ca65 (cc65): --line-format=ca65 makes ca65 name the source file and line
# in a note under each error; --map serves the errors that carry no note;
# --label-prefix=@L keeps the user's cheap-local scopes; the result runs
# under sim65.
. "$(dirname "$0")/lib.sh"
need ca65 ld65 cl65 sim65

# An error in an included file, one in the second line of a body called
# there, and an undefined symbol, which ca65 reports without a note.
put prog.asm <<'A'
#begindef STORE
        sta $10
        sta ($10
#enddef
        .export _main
_main:  lda #1
#include "lib/io.inc"
        rts
A
put lib/io.inc <<'A'
        ldx #0
        lda #(1
        STORE
        jmp nowhere
A
mekro --line-format=ca65 -o prog.s prog.asm
out=$(fails ca65 -o prog.o prog.s)
has "$out" "lib/io.inc(2): Note: Assembly code generated from this line"
has "$out" "lib/io.inc(3): Note: Assembly code generated from this line"
# ca65 checks symbols only when the rest is sound.
put lib/io.inc <<'A'
        ldx #0
        lda #(1)
        nop
        jmp nowhere
A
mekro --line-format=ca65 -o prog.s prog.asm
out=$(fails ca65 -o prog.o prog.s)
has "$out" "prog.s(14): Error: Symbol 'nowhere' is undefined"
has "$("$MEKRO" --map=prog.s <<<"$out")" "lib/io.inc(4): Error: Symbol 'nowhere' is undefined"

# A file first met where ca65 passes over its declaration, in a false .if
# and in a .macro body, and then met again: its marks still name a file
# that ca65 knows.
put twice.asm <<'A'
.if 0
#include "lib/zero.inc"
.endif
.macro CLEAR
#include "lib/zero.inc"
.endmacro
#include "lib/zero.inc"
        CLEAR
A
put lib/zero.inc <<'A'
        lda #0
A
mekro --line-format=ca65 -o twice.s twice.asm
succeeds ca65 -o twice.o twice.s

# 1 + 2 + ... + 10 without 5, counted in a loop whose cheap-local label
# @loop spans the labels that the macros make.
put sum.asm <<'A'
#begindef SKIP_FIVE
        cpx #5
        beq %%next,pcur,push%%
#enddef
#define END_SKIP %%ptop,pop%%:
        .export _main
        .bss
sum:    .res 1
        .code
_main:  lda #0
        sta sum
        ldx #1
@loop:  SKIP_FIVE
        txa
        clc
        adc sum
        sta sum
END_SKIP
        inx
        cpx #11
        bne @loop
        lda sum
        ldx #0
        rts
A
touch -d '2023-11-14 22:13:20 UTC' sum.asm
mekro --line-format=ca65 --label-prefix=@L -o sum.s sum.asm
succeeds cl65 -t sim6502 -g -Wl --dbgfile,sum.dbg -o sum.bin sum.s
status=0
sim65 sum.bin || status=$?
[ "$status" = 50 ] || fail "sim65 sum.bin: status $status, expected 50"
# ld65's debug file carries the source file with its size and time.
size=$(wc -c < sum.asm)
grep -q "^file.*name=\"sum.asm\",size=$size,mtime=0x6553F100," sum.dbg ||
    fail "sum.asm, $size bytes, not in the debug file:"$'\n'"$(cat sum.dbg)"

# ld65 names the generated file too, in an unresolved import; --map turns
# that into the source line.
put link.asm <<'A'
        .export _main
        .import nowhere
_main:
#include "lib/call.inc"
        rts
A
put lib/call.inc <<'A'
        lda #0
        jsr nowhere
A
mekro --line-format=ca65 -o link.s link.asm
out=$(fails cl65 -t sim6502 -o link.bin link.s)
has "$("$MEKRO" --map=link.s <<<"$out")" "  lib/call.inc(2)"
exit 0
