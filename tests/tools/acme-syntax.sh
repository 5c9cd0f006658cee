#!/usr/bin/env bash
# acme's own lexical rules with --syntax=acme and the manual's options: a
# source full of what mekro reads otherwise by its own rules assembles to
# the bytes that acme makes from the files themselves. acme has backslash
# escapes in strings and character constants, where "\\" is one backslash
# that protects nothing; it has no "#" lines of its own, and looks for a
# file it includes in the current folder, so the files themselves are
# assembled with -I for the one beside the including file.
. "$(dirname "$0")/lib.sh"
need acme

{
    cat <<'A'
#define NINE 9
        * = $1000
        !byte 1 ; a remark that ends in a backslash \
        !byte 2, NINE
        lda #';'
        !byte ';', NINE ; remark
        !text "\\", ";", NINE
        !text "a\"b;c", NINE
        !text '\'', ";", '\\', NINE
        !text '"', "x;y", NINE ; remark "
#include "lib/a.inc"
A
    data_line !byte 150
    echo '        !byte NINE'
} | put prog.asm
put lib/a.inc <<'A'
        !byte $a1
#include "b.inc"
A
put lib/b.inc <<'A'
        !byte $b1, NINE
A
[ "$(wc -L < prog.asm)" -ge 600 ] || fail "no line of 600 bytes in prog.asm"

itself ref 's/^#include /        !source /' 's/^#define \([A-Z]*\) /\1 = /'
(cd ref && acme -I lib -o prog.prg prog.asm) || fail "acme does not read the files themselves"

mekro --syntax=acme --line-format=comment --label-prefix=@L -o prog.s prog.asm
succeeds acme -o prog.prg prog.s
same_bytes ref/prog.prg prog.prg
exit 0
