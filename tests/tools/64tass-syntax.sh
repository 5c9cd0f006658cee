#!/usr/bin/env bash
# 64tass's own lexical rules with --syntax=64tass and the manual's options:
# a source full of what mekro reads otherwise by its own rules assembles to
# the bytes that 64tass makes from the files themselves. Its strings are
# written in single quotes as well, a doubled quote stands for one, and a
# "#" line calls one of its macros.
. "$(dirname "$0")/lib.sh"
need 64tass

{
    cat <<'A'
#define NINE 9
        * = $1000
twice   .macro
        .byte \1, \1
        .endm
        .byte 1 ; a remark that ends in a backslash \
        .byte 2, NINE
        lda #';'
        .text 'a;b', "c;d", NINE
        .text 'it''s;', "say ""x;y""", NINE
        .text 'a"b', "x;y", NINE ; remark "
        .text "\", ";", NINE
#twice 7
        #twice 8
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

itself ref 's/^#include /        .include /' 's/^#define \([A-Z]*\) /\1 = /'
(cd ref && 64tass -q -o prog.prg prog.asm) || fail "64tass does not read the files themselves"

mekro --syntax=64tass --line-format=comment --label-prefix=mk_ -o prog.s prog.asm
succeeds 64tass -q -o prog.prg prog.s
same_bytes ref/prog.prg prog.prg
exit 0
