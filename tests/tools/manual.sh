#!/usr/bin/env bash
# The make rules that the manual page gives for each assembler, run as they
# stand with mekro on the PATH: a program builds from a clean folder, and a
# second make has nothing to do; an error in a file it includes fails the
# build with a message that names that file and line in the assembler's own
# syntax, and leaves no output of the assembler behind; an error in a
# macro body is followed by a note that names the body line. An assembler that is
# not installed is passed over; with none, the test is skipped.
. "$(dirname "$0")/lib.sh"
page=$2
need make
PATH=$(dirname "$MEKRO"):$PATH

# The rules under '.\" make rules: NAME' in the page, as make reads them.
rules_for() {
    awk -v tag=".\\\\\" make rules: $1" '
        $0 == tag { found = 1; next }
        found && $0 == ".EX" { inside = 1; next }
        inside && $0 == ".EE" { exit }
        inside { print }' "$page" | sed 's/\\-/-/g; s/\\&//g; s/\\e/\\/g'
}

# try NAME TARGET POSITION HEAD...: the program under NAME's rules, HEAD
# being its first lines.
try() {
    local name=$1 target=$2 position=$3 out
    shift 3
    rm -rf "$work/$name" && mkdir "$work/$name" && cd "$work/$name" || exit 1
    rules_for "$name" > Makefile
    [ -s Makefile ] || fail "no make rules for $name in $page"
    { printf '%s\n' "$@"; printf '        lda #1\n#include "lib/io.inc"\n        rts\n'; } > prog.asm
    printf '        ldx #2\n        stx $10\n' | put lib/io.inc
    out=$(make "$target" 2>&1) || fail "$name: make $target: status $?"$'\n'"$out"
    [ -s "$target" ] || fail "$name: make $target made nothing"
    out=$(make "$target" 2>&1) || fail "$name: make $target again: status $?"$'\n'"$out"
    [ "$out" = "make: '$target' is up to date." ] || fail "$name: make $target again ran:"$'\n'"$out"
    printf '        ldx #2\n        ldq #2\n' | put lib/io.inc
    rm "$target" prog.s
    if out=$(make "$target" 2>&1); then fail "$name: make $target succeeded with an error:"$'\n'"$out"; fi
    grep -qF -- "$position" <<<"$out" || fail "$name: no \"$position\" in:"$'\n'"$out"
    [ ! -e "$target" ] || fail "$name: $target left behind after a failed build"
    # An error in a macro body: the message names the call, and the note of
    # --map --notes the body line, where the assembler names the generated
    # file (xa reads the cpp marks and names the call line itself).
    printf '#begindef BAD\n        ldx #2\n        ldq #2\n#enddef\n' | put lib/bad.inc
    printf '#include "lib/bad.inc"\n        BAD\n' | put lib/io.inc
    rm -f prog.s
    if out=$(make "$target" 2>&1); then fail "$name: make $target succeeded with an error in a body:"$'\n'"$out"; fi
    grep -qF -- "$position" <<<"$out" || fail "$name: no \"$position\" in:"$'\n'"$out"
    [ "$name" = xa ] || has "$out" "note: in expansion of BAD, body line lib/bad.inc:3"
    tried=$((tried + 1))
}

tried=0
! command -v ca65 >/dev/null || try ca65 prog.o 'lib/io.inc(2)'
! command -v 64tass >/dev/null || try 64tass prog.prg 'lib/io.inc:2:' '        * = $1000'
! command -v acme >/dev/null || try acme prog.prg 'File lib/io.inc, line 2 ' '        * = $1000'
! command -v xa >/dev/null || try xa prog.prg 'lib/io.inc:line 2:' '        * = $1000'
! command -v dasm >/dev/null || try dasm prog.prg 'lib/io.inc (2)' '        processor 6502' '        org $1000'
[ "$tried" -gt 0 ] || { echo "no assembler found: skipped"; exit 77; }
exit 0
