#!/usr/bin/env bash
# Every condition of <mekro/struct.inc>, short and long, in each of its
# three constructs, runs under sim65 with the flags set true and false
# through PLP: IF_xx takes the right part, UNTIL_xx stops at the first
# true flag, DO_xx goes on while it holds. A branch of the wrong sense
# anywhere changes the count the program returns.
. "$(dirname "$0")/lib.sh"
need cl65 sim65

# xx, then the status byte that makes it true and the one that makes it
# false (N is bit 7, V bit 6, Z bit 1, C bit 0).
conditions="EQ 2 0
NE 0 2
CS 1 0
CC 0 1
MI 128 0
PL 0 128
VS 64 0
VC 0 64"

{
    cat <<'A'
#include <mekro/struct.inc>
        .export _main
        .bss
total:  .res 1
bad:    .res 1
flags:  .res 4
        .code
; FLAGS(i): the status byte flags+i into P.
#begindef FLAGS(i)
        lda flags+i
        pha
        plp
#enddef
_main:
        lda #0
        sta total
        sta bad
A
    while read -r xx t f; do
        for l in "" _L; do
            cat <<A
; $xx$l: flags = false, true, true, true.
        lda #$f
        sta flags
        lda #$t
        sta flags+1
        sta flags+2
        sta flags+3
        FLAGS(1)
        IF_$xx$l
          inc total
        ELSE
          inc bad
        ENDIF
        FLAGS(0)
        IF_$xx$l
          inc bad
        ELSE
          inc total
        ENDIF
        FLAGS(0)
        IF_$xx$l
          inc bad
        ENDIF
        ldx #0
        REPEAT
          inc total
          lda flags,x
          inx
          pha
          plp
        UNTIL_$xx$l
        ldx #3
        WHILE
          lda flags,x
          pha
          plp
        DO_$xx$l
          inc total
          dex
        ENDWHILE
A
        done
    done <<<"$conditions"
    cat <<'A'
        lda bad
        beq good
        lda #0
        rts
good:   lda total
        ldx #0
        rts
A
} > prog.asm

# Each construct counts 7 for a condition in one form: 16 forms in all.
mekro --ext --line-format=ca65 --label-prefix=@L -o prog.s prog.asm
succeeds cl65 -t sim6502 -o prog.sim prog.s
status=0
sim65 prog.sim || status=$?
[ "$status" = 112 ] || fail "sim65 prog.sim: status $status, expected 112"
exit 0
