#!/usr/bin/env bash
# --deps with GNU make: the output is rebuilt when any file it included is
# changed, also one found through --include-dir and one whose name make
# needs escaped, and make does not fail when an included file is deleted
# together with its #include.
. "$(dirname "$0")/lib.sh"
need make touch

{
    printf 'prog.s: prog.asm\n'
    printf '\t$(MEKRO) -q --deps=prog.d --include-dir=sys -o $@ $<\n'
    printf -- '-include prog.d\n'
} > Makefile
put prog.asm <<'A'
#include "lib/a.inc"
#include <sys.inc>
A
put lib/a.inc <<'A'
#include "lib/b.inc"
#include "lib/odd$#:name.inc"
a
A
echo b | put lib/b.inc
echo odd | put 'lib/odd$#:name.inc'
echo sys | put sys/sys.inc

run_make() {
    out=$(make MEKRO="$MEKRO" "$@" 2>&1) || fail "make $*: status $?"$'\n'"$out"
}
# All sources at one time, the outputs later: nothing to do.
settle() {
    local f
    for f in prog.asm lib/a.inc lib/b.inc 'lib/odd$#:name.inc' sys/sys.inc; do
        [ -e "$f" ] && touch -d '2020-01-01 00:00:00' "$f"
    done
    touch -d '2020-01-02 00:00:00' prog.s prog.d
    make -q MEKRO="$MEKRO" prog.s || fail "make sees work after the outputs were made"
}

run_make
[ "$(cat prog.s)" = $'b\nodd\na\nsys' ] || fail "prog.s:"$'\n'"$(cat prog.s)"
settle
for f in lib/b.inc 'lib/odd$#:name.inc' sys/sys.inc lib/a.inc; do
    touch -d '2020-01-03 00:00:00' "$f"
    status=0
    make -q MEKRO="$MEKRO" prog.s || status=$?
    [ "$status" = 1 ] || fail "make -q after $f was touched: status $status, expected 1"
    run_make
    settle
done

# b.inc goes, and its #include with it.
rm lib/b.inc
put lib/a.inc <<'A'
#include "lib/odd$#:name.inc"
a
A
run_make
[ "$(cat prog.s)" = $'odd\na\nsys' ] || fail "prog.s:"$'\n'"$(cat prog.s)"
! grep -q 'b\.inc' prog.d || fail "prog.d still names b.inc:"$'\n'"$(cat prog.d)"
exit 0
