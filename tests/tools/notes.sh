#!/usr/bin/env bash
# --map --notes with every assembler: an error in the second line of a body
# defined in one include and called in another is mapped to the call line,
# and a note under it names the macro and the body line. Each assembler
# that names the generated file gets it: ca65 with its own marks, the
# others with --line-format=comment (xa's cpp marks make it name the call
# line itself, where the body line cannot be told).
. "$(dirname "$0")/lib.sh"

put lib/macros.inc <<'A'
; the store that goes wrong
#begindef STORE
        sta $10
        sta ($10
#enddef
A
put lib/io.inc <<'A'
        ldx #0
        STORE
A
program() {  # program HEAD: prog.asm with HEAD as its first lines
    { printf '%s\n' "$@"; cat <<'A'
#include "lib/macros.inc"
        lda #1
#include "lib/io.inc"
        rts
A
    } | put prog.asm
}
note="note: in expansion of STORE, body line lib/macros.inc:4"
ran=0

# mapped ASSEMBLER OPTIONS CALL-PREFIX: mekro --notes OPTIONS writes
# prog.s, the command in $assemble assembles it and fails, and its messages
# mapped hold the call line with the note right under it.
mapped() {
    local out map
    # shellcheck disable=SC2086
    mekro --notes $2 -o prog.s prog.asm
    out=$(fails $assemble)
    map=$("$MEKRO" --map=prog.s --notes <<<"$out")
    awk -v p="$3" -v n="$note" 'index(prev, p) == 1 && $0 == n { found = 1 } { prev = $0 } END { exit !found }' \
        <<<"$map" || fail "$1: no \"$3...\" with \"$note\" under it in:"$'\n'"$map"
    ran=$((ran + 1))
}

if command -v ca65 >/dev/null 2>&1; then
    program '        .export _main' '_main:'
    assemble='ca65 -o prog.o prog.s' mapped ca65 --line-format=ca65 "lib/io.inc(2): Error: "
fi
if command -v 64tass >/dev/null 2>&1; then
    program '        * = $1000'
    assemble='64tass -q -o prog.bin prog.s' mapped 64tass --line-format=comment "lib/io.inc:2: error: "
fi
if command -v acme >/dev/null 2>&1; then
    program '        * = $1000'
    assemble='acme -f plain -o prog.bin prog.s' mapped acme --line-format=comment "Error - File lib/io.inc, line 2 "
fi
if command -v xa >/dev/null 2>&1; then
    program '        * = $1000'
    assemble='xa -o prog.bin prog.s' mapped xa --line-format=comment "lib/io.inc:line 2: "
fi
if command -v dasm >/dev/null 2>&1; then
    # dasm reads a name in the first column as a label: -s keeps the blanks.
    program '        processor 6502' '        org $1000'
    assemble='dasm prog.s -f3 -oprog.bin' mapped dasm "-s --line-format=comment" "lib/io.inc (2): error: "
fi
[ "$ran" -gt 0 ] || { echo "no assembler found: skipped"; exit 77; }
exit 0
