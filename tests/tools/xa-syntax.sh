#!/usr/bin/env bash
# xa's own lexical rules with --syntax=xa and the manual's options: a
# source full of what mekro reads otherwise by its own rules assembles to
# the bytes that xa makes from the same files (#define is mekro's and xa's
# alike), and xa's own "#" lines reach it. xa joins the line after a remark
# that ends in a backslash itself, its strings are written in single quotes
# as well, one that is not closed runs to the line end, and a remark ends at
# a colon outside the remark's double quotes. It looks for a file it
# includes in the current folder, so the files are assembled with -I for
# the one beside the including file.
. "$(dirname "$0")/lib.sh"
need xa

{
    cat <<'A'
#define NINE 9
        * = $1000
        .byt 1 ; a remark that ends in a backslash joins the next line \
        .byt 2
        .byt 3, NINE
        lda #';'
        lda #';
        .asc 'a;b', "c;d", NINE
        .asc 'a"b', "x;y", NINE ; remark "
        .asc "\", ";", NINE
        .byt 4, \
 5
        .byt 6 ; a remark ends at a colon: .byt NINE
        .byt 7 ; "a colon in its quotes: does not" .byt 8
        .byt 9 ; an apostrophe's: .byt 10
#echo xa's own line
#print 6*7
#include "lib/a.inc"
A
    data_line .byt 120
} | put prog.asm
put lib/a.inc <<'A'
        .byt $a1
#include "b.inc"
A
put lib/b.inc <<'A'
        .byt $b1
A
[ "$(wc -L < prog.asm)" -ge 600 ] || fail "no line of 600 bytes in prog.asm"

out=$(xa -I lib -e ref.log -o ref.prg prog.asm 2>&1) || fail "xa does not read the files themselves:"$'\n'"$out"

mekro --syntax=xa --line-format=cpp -o prog.s prog.asm
succeeds xa -e prog.log -o prog.prg prog.s
same_bytes ref.prg prog.prg
log=$(cat prog.log)
has "$log" "xa's own line"
has "$log" "6*7=6*7=42"
exit 0
