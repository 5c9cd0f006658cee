# Shared by the tests with real assemblers and make (sourced, with the
# program to test as $1). Each test runs in a fresh folder of its own and
# ends with status 77, which CTest counts as skipped, when a tool it needs
# is not installed.
set -u
MEKRO=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

need() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null 2>&1 || { echo "$t not found: skipped"; exit 77; }
    done
}

fail() {
    printf 'FAIL: %s\n' "$*"
    exit 1
}

# put FILE: the file made from standard input, its folder too.
put() {
    mkdir -p "$(dirname "$1")"
    cat > "$1"
}

# has TEXT LINE: LINE is one of the lines of TEXT.
has() {
    grep -qxF -- "$2" <<<"$1" || fail "no line \"$2\" in:"$'\n'"$1"
}

# mekro ARGS...: runs mekro, which must succeed and say nothing (-q); the
# tests' programs are clean code, so --warn --notes says nothing of them
# either.
mekro() {
    local out
    out=$("$MEKRO" -q --warn --notes "$@") || fail "mekro --warn --notes $*: status $?"$'\n'"$out"
    [ -z "$out" ] || fail "mekro --warn --notes $* said:"$'\n'"$out"
    out=$("$MEKRO" -q "$@") || fail "mekro $*: status $?"$'\n'"$out"
    [ -z "$out" ] || fail "mekro $* said:"$'\n'"$out"
}

# fails COMMAND...: the command's standard output and error, which it must
# end with a status other than 0.
fails() {
    local out
    if out=$("$@" 2>&1); then fail "$* succeeded:"$'\n'"$out"; fi
    printf '%s\n' "$out"
}

# succeeds COMMAND...: the command must end with status 0.
succeeds() {
    local out
    out=$("$@" 2>&1) || fail "$*: status $?"$'\n'"$out"
}

# has_start TEXT PREFIX: one of the lines of TEXT begins with PREFIX.
has_start() {
    awk -v p="$2" 'index($0, p) == 1 { found = 1 } END { exit !found }' <<<"$1" ||
        fail "no line beginning \"$2\" in:"$'\n'"$1"
}

# bytes_are FILE HEX: FILE holds exactly the bytes HEX ("a2 01 ...").
bytes_are() {
    local got
    got=$(od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
    [ "$got" = "$2" ] || fail "$1 holds $got, expected $2"
}

# data_line DIRECTIVE COUNT: an indented DIRECTIVE line of COUNT items $00,
# $01, ..., each with a blank after its comma.
data_line() {
    local i items=()
    for ((i = 0; i < $2; i++)); do items+=("$(printf '$%02x' $((i % 256)))"); done
    local IFS=,
    printf '        %s %s\n' "$1" "$(sed 's/,/, /g' <<<"${items[*]}")"
}

# itself DIR SED-SCRIPT...: a copy of the sources in the current folder, in
# DIR, with the mekro lines that the assembler cannot read turned by the
# sed scripts into its own: what the assembler makes from the files
# themselves.
itself() {
    local dir=$1 f
    shift
    mkdir -p "$dir"
    for f in $(find . -path "./$dir" -prune -o -type f \( -name '*.asm' -o -name '*.inc' \) -print); do
        mkdir -p "$dir/$(dirname "$f")"
        sed "${@/#/-e}" "$f" > "$dir/$f"
    done
}

# same_bytes A B: the two files hold the same bytes, and A is not empty.
same_bytes() {
    [ -s "$1" ] || fail "$1 is empty"
    cmp -s "$1" "$2" || fail "$2 differs from $1:"$'\n'"$(cmp -l "$1" "$2" | head -5)"
}
