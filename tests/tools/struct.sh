#!/usr/bin/env bash
# The structured-programming library <mekro/struct.inc>, found under --ext
# beside the program: one source with IF/ELSE/ENDIF, REPEAT/UNTIL and
# WHILE/DO/ENDWHILE, nested, short and long, and with #rept loops, runs
# under sim65 (built with ca65) with the expected result, and 64tass, acme,
# xa and dasm, each with the options the manual gives, assemble it to the
# same bytes.
. "$(dirname "$0")/lib.sh"

put prog.asm <<'A'
#include <mekro/struct.inc>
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
; 10 down to 1 - the even ones added, 1 for each odd one - 30 + 5.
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
; 3 more, tested at the top - 38.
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
; Long forms over 130 bytes of code - 39, then 41, then 42.
        lda total
        cmp #38
        IF_EQ_L
          inc total
#rept 130
          nop
#endrept
        ENDIF
        ldx #2
        REPEAT
          inc total
#rept 130
          nop
#endrept
          dex
        UNTIL_EQ_L
        sec
        WHILE
        DO_CS_L
          inc total
#rept 130
          nop
#endrept
          clc
        ENDWHILE
; A block in each copy of a loop, with labels of its own - 42 + 1 + 2.
#rept 3, K
        lda #K
        IF_NE
          clc
          adc total
          sta total
        ENDIF
#endrept
; The other flags, nested - 45 stays unless one goes wrong (then 0).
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

# Each assembler with the options the manual gives it, by mekro's own
# lexical rules and by the assembler's (--syntax).
have() { command -v "$1" >/dev/null 2>&1; }
bins=()
ran=0
for syntax in mekro ca65 64tass acme xa dasm; do
    [ "$syntax" = mekro ] && rules=() || rules=(--syntax="$syntax")
    case $syntax in
    mekro|ca65)
        if have cl65 && have sim65; then
            mekro --ext -dCA65 "${rules[@]}" --line-format=ca65 --label-prefix=@L -o prog.s prog.asm
            succeeds cl65 -t sim6502 -o prog.sim prog.s
            status=0
            sim65 prog.sim || status=$?
            [ "$status" = 45 ] || fail "$syntax: sim65 prog.sim: status $status, expected 45"
            ran=1
        fi
        ;;&
    mekro|64tass)
        if have 64tass; then
            mekro --ext "${rules[@]}" --line-format=comment --label-prefix=mk_ -o tass.s prog.asm
            succeeds 64tass -q -b -o "tass-$syntax.bin" tass.s
            bins+=("tass-$syntax.bin")
        fi
        ;;&
    mekro|acme)
        if have acme; then
            mekro --ext "${rules[@]}" --line-format=comment --label-prefix=@L -o acme.s prog.asm
            out=$(acme -f plain -o "acme-$syntax.bin" acme.s 2>&1) || fail "acme: $out"
            [ -z "$out" ] || fail "acme said: $out"
            bins+=("acme-$syntax.bin")
        fi
        ;;&
    mekro|xa)
        if have xa; then
            mekro --ext "${rules[@]}" --line-format=cpp -o xa.s prog.asm
            succeeds xa -o "xa-$syntax.bin" xa.s
            bins+=("xa-$syntax.bin")
        fi
        ;;&
    mekro|dasm)
        if have dasm; then
            mekro --ext -s -dDASM "${rules[@]}" --line-format=comment -o dasm.s prog.asm
            succeeds dasm dasm.s -f3 -o"dasm-$syntax.bin"
            bins+=("dasm-$syntax.bin")
        fi
        ;;
    esac
done
[ ${#bins[@]} -gt 0 ] || [ $ran = 1 ] || { echo "no assembler found: skipped"; exit 77; }
for b in "${bins[@]}"; do
    cmp -s "$b" "${bins[0]}" || fail "$b differs from ${bins[0]}"
done
exit 0
