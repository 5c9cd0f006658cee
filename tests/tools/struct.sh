#!/usr/bin/env bash
# The structured-programming library <mekro/struct.inc>, found under --ext
# beside the program: one source with IF/ELSE/ENDIF, REPEAT/UNTIL and
# WHILE/DO/ENDWHILE, nested, short and long, runs under sim65 (built with
# ca65) with the expected result, and 64tass, acme, xa and dasm, each with
# the options the manual gives, assemble it to the same bytes.
. "$(dirname "$0")/lib.sh"

put prog.asm <<'A'
#include <mekro/struct.inc>
; 130 bytes of code, more than a short branch can pass over.
#begindef NOPS10
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
#enddef
#begindef PAD
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
 NOPS10
#enddef
#ifdef CA65
        .export _main
        .bss
total:  .res 1
        .code
_main:
#else
total = $f0
#ifdef DASM
        processor 6502
        org $1000
#else
        * = $1000
#endif
#endif
; 10 down to 1: the even ones added, 1 for each odd one: 30 + 5.
        lda #0
        sta total
        ldx #10
        REPEAT
          txa
          and #1
          IF_EQ
            txa
            clc
            adc total
            sta total
          ELSE
            inc total
          ENDIF
          dex
        UNTIL_EQ
; 3 more, tested at the top: 38.
        ldy #3
        WHILE
          cpy #0
        DO_NE
          inc total
          dey
        ENDWHILE
; Nothing when the test fails at once.
        WHILE
          cpy #0
        DO_NE
          inc total
        ENDWHILE
; Long forms over 130 bytes: 39, then 41, then 42.
        lda total
        cmp #38
        IF_EQ_L
          inc total
          PAD
        ENDIF
        ldx #2
        REPEAT
          inc total
          PAD
          dex
        UNTIL_EQ_L
        sec
        WHILE
        DO_CS_L
          inc total
          PAD
          clc
        ENDWHILE
; The other flags, nested: 42 stays unless one goes wrong (then 0).
        clc
        IF_CC
          lda #$80
          IF_MI
            IF_PL
              lda #0
              sta total
            ENDIF
            bit total
            IF_VC
              IF_CS
                lda #0
                sta total
              ENDIF
            ELSE
              lda #0
              sta total
            ENDIF
          ENDIF
        ELSE
          lda #0
          sta total
        ENDIF
        lda total
        ldx #0
        rts
A

bins=()
if command -v cl65 >/dev/null && command -v sim65 >/dev/null; then
    mekro --ext -dCA65 --line-format=ca65 --label-prefix=@L -o prog.s prog.asm
    succeeds cl65 -t sim6502 -o prog.sim prog.s
    status=0
    sim65 prog.sim || status=$?
    [ "$status" = 42 ] || fail "sim65 prog.sim: status $status, expected 42"
fi
if command -v 64tass >/dev/null; then
    mekro --ext --line-format=comment --label-prefix=mk_ -o tass.s prog.asm
    succeeds 64tass -q -b -o tass.bin tass.s
    bins+=(tass.bin)
fi
if command -v acme >/dev/null; then
    mekro --ext --line-format=comment --label-prefix=@L -o acme.s prog.asm
    out=$(acme -f plain -o acme.bin acme.s 2>&1) || fail "acme: $out"
    [ -z "$out" ] || fail "acme said: $out"
    bins+=(acme.bin)
fi
if command -v xa >/dev/null; then
    mekro --ext --line-format=cpp -o xa.s prog.asm
    succeeds xa -o xa.bin xa.s
    bins+=(xa.bin)
fi
if command -v dasm >/dev/null; then
    mekro --ext -s -dDASM --line-format=comment -o dasm.s prog.asm
    succeeds dasm dasm.s -f3 -odasm.bin
    bins+=(dasm.bin)
fi
[ ${#bins[@]} -gt 0 ] || { echo "no assembler found: skipped"; exit 77; }
for b in "${bins[@]}"; do
    cmp -s "$b" "${bins[0]}" || fail "$b differs from ${bins[0]}"
done
exit 0
