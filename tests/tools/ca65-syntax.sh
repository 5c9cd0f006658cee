#!/usr/bin/env bash
# ca65's own lexical rules with --syntax=ca65 and the manual's options: a
# source full of what mekro reads otherwise by its own rules assembles to
# the bytes that ca65 makes from the files themselves, also in a macro's
# body and in its arguments (a macro of ca65's own in the files
# themselves). ca65 has no "#" lines of its own and no character constant
# without its closing quote.
. "$(dirname "$0")/lib.sh"
need ca65 ld65

{
    cat <<'A'
#define NINE 9
        .byte 1 ; a remark that ends in a backslash \
        .byte 2, NINE
        lda #';'
        .byte ';', NINE ; remark
        .byte "\", ";", NINE
        .byte '\', ";", NINE
        .byte '"', "x;y", NINE ; remark "
        .byte "it's", ";", NINE
#begindef TRAPS(v)
        lda #';'        ; remark \
        .byte "\", ";", v, NINE
        .byte '"', "x;y", v ; remark "
#enddef
        TRAPS(7)
        TRAPS(';')
#include "lib/a.inc"
A
    data_line .byte 150
    echo '        .byte NINE'
} | put prog.asm
put lib/a.inc <<'A'
        .byte $a1
#include "b.inc"
A
put lib/b.inc <<'A'
        .byte $b1, NINE
A
[ "$(wc -L < prog.asm)" -ge 600 ] || fail "no line of 600 bytes in prog.asm"

itself ref 's/^#include /        .include /' 's/^#define \([A-Z]*\) /\1 = /' \
    's/^#begindef \([A-Z]*\)(\(.*\))$/.macro \1 \2/' 's/^#enddef$/.endmacro/' \
    's/^\( *TRAPS\)(\(.*\))$/\1 \2/'
(cd ref && ca65 -g -o prog.o prog.asm && ld65 -t none -o prog.bin prog.o) ||
    fail "ca65 does not read the files themselves"

mekro --syntax=ca65 --line-format=ca65 --label-prefix=@L -o prog.s prog.asm
succeeds ca65 -g -o prog.o prog.s
succeeds ld65 -t none -o prog.bin prog.o
same_bytes ref/prog.bin prog.bin
exit 0
