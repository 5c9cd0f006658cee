#!/usr/bin/env bash
# dasm's own lexical rules with --syntax=dasm and the manual's options: a
# source full of what mekro reads otherwise by its own rules assembles to
# the bytes that dasm makes from the files themselves. A character
# constant is an apostrophe and the one byte after it, with no closing
# quote, so dasm has no ';' but has '; and '\ at the end of a line is the
# constant of a backslash. Every directive of dasm may be written with a
# "#" before it; the manual's #ELSE and #ENDIF in capitals close a block of
# dasm's own that mekro's #else and #endif would not. dasm looks for a
# file it includes in the current folder, so the files themselves are
# assembled with -I for the one beside the including file. (Lines of more
# than about 500 bytes of operands make dasm fail; the long line is long
# in its remark.)
. "$(dirname "$0")/lib.sh"
need dasm

{
    cat <<'A'
#define NINE 9
        processor 6502
seven = 7
        org $1000
        dc.b 1 ; a remark that ends in a backslash \
        dc.b 2, NINE
        lda #';
        dc.b ';, NINE ; remark
        dc.b '", NINE
        cmp #'\
        dc.b "\", ";", NINE
        dc.b "x;y", NINE ; remark "
#byte $42
        #dc.b 7
#ifconst seven
        dc.b $c1
#ELSE
        dc.b $c2
#ENDIF
#include "lib/a.inc"
A
    printf '%s ; %s\n' "$(data_line dc.b 100)" "$(printf 'x%.0s' {1..100})"
    echo '        dc.b NINE'
} | put prog.asm
put lib/a.inc <<'A'
        dc.b $a1
#include "b.inc"
A
put lib/b.inc <<'A'
        dc.b $b1, NINE
A
[ "$(wc -L < prog.asm)" -ge 600 ] || fail "no line of 600 bytes in prog.asm"

itself ref 's/^#define \([A-Z]*\) /\1 = /'
(cd ref && dasm prog.asm -Ilib -oprog.prg > /dev/null) || fail "dasm does not read the files themselves"

mekro --syntax=dasm -s --line-format=comment -o prog.s prog.asm
succeeds dasm prog.s -oprog.prg
same_bytes ref/prog.prg prog.prg
exit 0
