#!/usr/bin/env bash
# Runs mekro and the tools a user would pick instead on the same workloads,
# side by side, and prints a table of their times, throughput and peak memory.
# See bench/README.md.
set -u
export LC_ALL=C

usage() {
    cat <<'EOF'
usage: bench/run.sh [options]

  --mekro PATH     time this mekro binary (default: build it, Release, in --build)
  --build DIR      build folder (default: build-bench in the repository)
  --work DIR       folder for the inputs and outputs (default: <build>/bench-work)
  --plain MB       size of the plain workload (default 20)
  --macros MB      size of the macros workload (default 20)
  --labels MB      size of the labels workload (default 20)
  --mem MB,MB      sizes of the two plain inputs of the memory check (default 5,80)
  --no-mem         leave out the memory check
  --runs N         timed runs of each tool (default 7); the table shows the median
  --seed N         seed of the generator (default 1)
  --tools LIST     only these tools, comma-separated (default mekro,cat,sed,cpp,m4)
  --no-install     never try to install a missing tool
  --smoke          a quick check that everything works: tiny inputs, one run,
                   mekro, cat and sed only, nothing installed
  -h, --help       this text

Exit status: 0 when every output is non-empty and equal to the expected one
after normalisation, 1 when a check failed, 2 for a usage error. The times
never decide the exit status.
EOF
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
gen="$here/gen.py"
python=${PYTHON:-python3}

mekro=
build="$root/build-bench"
work=
declare -A size=([plain]=20 [macros]=20 [labels]=20)
mem_sizes=5,80
do_mem=1
runs=7
seed=1
tools=mekro,cat,sed,cpp,m4
install=1
smoke=0

while [ $# -gt 0 ]; do
    opt=$1
    shift
    case $opt in
        --mekro|--build|--work|--plain|--macros|--labels|--mem|--runs|--seed|--tools)
            [ $# -gt 0 ] || { echo "run.sh: $opt needs a value" >&2; exit 2; }
            val=$1
            shift ;;
    esac
    case $opt in
        --mekro) mekro=$val ;;
        --build) build=$val ;;
        --work) work=$val ;;
        --plain|--macros|--labels) size[${opt#--}]=$val ;;
        --mem) mem_sizes=$val ;;
        --no-mem) do_mem=0 ;;
        --runs) runs=$val ;;
        --seed) seed=$val ;;
        --tools) tools=$val ;;
        --no-install) install=0 ;;
        --smoke)
            smoke=1 mem_sizes=0.05,0.2 runs=1 tools=mekro,cat,sed install=0
            size=([plain]=0.05 [macros]=0.1 [labels]=0.05) ;;
        -h|--help) usage; exit 0 ;;
        *) echo "run.sh: unknown option $opt" >&2; usage >&2; exit 2 ;;
    esac
done
case $runs in ''|*[!0-9]*|0) echo "run.sh: --runs needs a number above 0" >&2; exit 2 ;; esac
[ -n "$work" ] || work="$build/bench-work"
mkdir -p "$work" || exit 2
work=$(cd "$work" && pwd)

say() { printf '%s\n' "$*"; }

# Seconds since the epoch with microseconds.
now() {
    if [ -n "${EPOCHREALTIME:-}" ]; then printf '%s\n' "$EPOCHREALTIME"; else date +%s.%N; fi
}

# ---------------------------------------------------------------- tools

# Installs a Debian package when allowed and possible (as root, or with
# sudo that needs no password).
install_pkg() {
    [ "$install" = 1 ] || return 1
    command -v apt-get >/dev/null 2>&1 || return 1
    local sudo=
    if [ "$(id -u)" != 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo="sudo -n"; else return 1; fi
    fi
    say "installing the Debian package $1 ..."
    local log="$work/apt-$1.log"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$1" >"$log" 2>&1 && return 0
    $sudo apt-get update -q >>"$log" 2>&1 &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$1" >>"$log" 2>&1
}

want() { case ",$tools," in *",$1,"*) return 0 ;; esac; return 1; }

timebin=/usr/bin/time
if [ ! -x $timebin ]; then
    install_pkg time >/dev/null
    if [ ! -x $timebin ]; then
        say "note: /usr/bin/time is missing (Debian package time); peak memory is not measured"
        timebin=
    fi
fi

skipped=
have_tool() {
    want "$1" || return 1
    command -v "$1" >/dev/null 2>&1 && return 0
    install_pkg "$1" && command -v "$1" >/dev/null 2>&1 && return 0
    case " $skipped " in *" $1 "*) ;; *) skipped="$skipped $1" ;; esac
    return 1
}

if [ -z "$mekro" ]; then
    if [ -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$work/cmake.log" 2>&1
    else
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMEKRO_TESTS=OFF >"$work/cmake.log" 2>&1
    fi || { cat "$work/cmake.log"; say "run.sh: configuring failed"; exit 2; }
    cmake --build "$build" --target mekro -j2 >>"$work/cmake.log" 2>&1 ||
        { tail -30 "$work/cmake.log"; say "run.sh: building mekro failed"; exit 2; }
    mekro="$build/mekro"
fi
[ -x "$mekro" ] || { say "run.sh: no mekro binary at $mekro"; exit 2; }
mekro=$(cd "$(dirname "$mekro")" && pwd)/$(basename "$mekro")

# ---------------------------------------------------------------- inputs

# Writes the inputs unless the folder already holds the ones made by this
# generator with these arguments.
generate() { # folder, generator arguments...
    local dir=$1; shift
    local stamp
    stamp="$(sha256sum "$gen" | cut -d' ' -f1) $*"
    if [ -f "$dir/stamp" ] && [ "$(cat "$dir/stamp")" = "$stamp" ]; then return 0; fi
    rm -rf "$dir"
    mkdir -p "$dir"
    "$python" "$gen" "$@" "$dir" || { say "run.sh: the generator failed"; exit 2; }
    printf '%s\n' "$stamp" >"$dir/stamp"
}

in="$work/in"
out="$work/out"
mkdir -p "$out"
t0=$(now)
for w in plain macros labels; do
    generate "$in/$w" --seed "$seed" --workloads "$w" --expected "${size[$w]}"
done
if [ "$do_mem" = 1 ]; then
    mem_small=${mem_sizes%%,*}
    mem_large=${mem_sizes##*,}
    generate "$work/mem-small" --seed "$seed" --workloads plain "$mem_small"
    generate "$work/mem-large" --seed "$seed" --workloads plain "$mem_large"
fi
t1=$(now)
gen_seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')

# ---------------------------------------------------------------- runs

# Sets cmd (the command line), cmd_out (where its standard output goes) and
# result (the output file) for tool $1 on workload $2.
setup() {
    local tool=$1 w=$2
    local src="$in/$w/$w.asm"
    result="$out/$w.$tool"
    cmd_out=$result
    case $tool in
        mekro) cmd=("$mekro" -q -o "$result" "$src"); cmd_out="$result.stdout" ;;
        cat) cmd=(cat "$src") ;;
        sed) cmd=(sed -e 's/;.*//' -e 's/^[ \t]*//' -e '/^$/d' "$src") ;;
        cpp) cmd=(cpp -P "$in/$w/$w.S") ;;
        m4) cmd=(m4 -P "$in/$w/$w.m4") ;;
    esac
}

# Tools of each workload, cat first: it is the copy limit that all are
# measured against.
declare -A tools_of=([plain]="cat mekro sed" [macros]="cat mekro cpp m4" [labels]="cat mekro m4")

rows=()
for w in plain macros labels; do
    for t in ${tools_of[$w]}; do
        if [ "$t" = mekro ]; then want mekro || continue
        elif ! have_tool "$t"; then continue; fi
        rows+=("$w:$t")
    done
done

declare -A times rss check
failed=0

# The first run of each tool is not timed: it warms the caches, gives the
# peak memory and the output that is checked.
for row in "${rows[@]}"; do
    w=${row%%:*} t=${row#*:}
    setup "$t" "$w"
    rm -f "$result"
    if [ -n "$timebin" ]; then
        "$timebin" -v -o "$result.time" "${cmd[@]}" >"$cmd_out" 2>"$result.stderr"
        rc=$?
        rss[$row]=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$result.time")
        # time reports a failure of the command in its own file.
        if grep -q 'Command exited with non-zero status' "$result.time"; then
            rc=$(awk '/Command exited with non-zero status/ { print $NF }' "$result.time")
        fi
    else
        "${cmd[@]}" >"$cmd_out" 2>"$result.stderr"
        rc=$?
        rss[$row]=-
    fi
    if [ "$rc" != 0 ]; then
        check[$row]="FAIL(exit $rc)"
    elif [ ! -s "$result" ]; then
        check[$row]="EMPTY"
    elif [ "$t" = cat ]; then
        check[$row]="copy"
    else
        "$python" "$gen" --normalise "$result" "$result.norm"
        if cmp -s "$result.norm" "$in/$w/$w.expected"; then
            check[$row]=ok
            rm -f "$result.norm"
        else
            check[$row]=DIFF
        fi
    fi
    case ${check[$row]} in ok|copy) ;; *) failed=1 ;; esac
done

for ((r = 1; r <= runs; r++)); do
    for row in "${rows[@]}"; do
        w=${row%%:*} t=${row#*:}
        setup "$t" "$w"
        rm -f "$result"
        a=$(now)
        "${cmd[@]}" >"$cmd_out" 2>>"$result.stderr"
        b=$(now)
        times[$row]="${times[$row]:-} $(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }')"
    done
done

# shellcheck disable=SC2086 # the times are one word each
median() { printf '%s\n' $1 | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---------------------------------------------------------------- report

say "mekro benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
say "mekro: $mekro"
for t in sed cpp m4; do
    if command -v $t >/dev/null 2>&1 && want $t; then say "$t: $($t --version 2>/dev/null | head -1)"; fi
done
say "inputs: $in (made or checked in $gen_seconds s), median of $runs timed run(s) after one untimed run"
say "MB/s: size of the workload's mekro input (10^6 bytes) / median seconds; peak RSS from /usr/bin/time -v"
say ""
printf '%-8s %-6s %10s %9s %8s %8s %10s  %s\n' workload tool 'median s' 'MB/s' 'x mekro' 'x cat' 'RSS KB' check
declare -A med
for row in "${rows[@]}"; do med[$row]=$(median "${times[$row]}"); done
for row in "${rows[@]}"; do
    w=${row%%:*} t=${row#*:}
    bytes=$(stat -c %s "$in/$w/$w.asm")
    m=${med[$row]}
    awk -v w="$w" -v t="$t" -v m="$m" -v bytes="$bytes" -v mk="${med[$w:mekro]:-}" -v ct="${med[$w:cat]:-}" \
        -v rss="${rss[$row]}" -v c="${check[$row]}" 'BEGIN {
        ratio_m = (mk != "" && mk > 0) ? sprintf("%.2f", m / mk) : "-"
        ratio_c = (ct != "" && ct > 0) ? sprintf("%.2f", m / ct) : "-"
        mbs = (m > 0) ? sprintf("%.1f", bytes / 1e6 / m) : "-"
        printf "%-8s %-6s %10.4f %9s %8s %8s %10s  %s\n", w, t, m, mbs, ratio_m, ratio_c, rss, c
    }'
done
say ""
for t in $skipped; do say "skipped: $t (not installed and could not be installed)"; done

if [ -f "$out/plain.mekro" ] && [ -f "$out/plain.sed" ]; then
    if cmp -s "$out/plain.mekro" "$out/plain.sed"; then
        say "plain: mekro's output is byte for byte the same as sed's"
    else
        say "plain: mekro's output differs from sed's byte for byte (see the check column for their normal forms)"
    fi
fi

for row in "${rows[@]}"; do
    w=${row%%:*} t=${row#*:}
    case ${check[$row]} in
        ok|copy) ;;
        DIFF)
            say ""
            say "$w/$t: the normal form of the output differs from the expected one; first differences"
            say "  (< $out/$w.$t.norm, > $in/$w/$w.expected):"
            diff "$out/$w.$t.norm" "$in/$w/$w.expected" | head -12 | sed 's/^/  /' ;;
        *)
            say ""
            say "$w/$t: ${check[$row]}; its messages:"
            head -5 "$out/$w.$t.stderr" | sed 's/^/  /'
            [ -f "$out/$w.$t.stdout" ] && head -5 "$out/$w.$t.stdout" | sed 's/^/  /' ;;
    esac
done

mem_line=
declare -A mem_rss
if [ "$do_mem" = 1 ] && want mekro; then
    if [ -n "$timebin" ]; then
        for s in small large; do
            "$timebin" -v -o "$out/mem-$s.time" "$mekro" -q -o "$out/mem-$s.mekro" "$work/mem-$s/plain.asm" \
                >"$out/mem-$s.stdout" 2>&1 || { say "memory check: mekro failed on $work/mem-$s/plain.asm"; failed=1; }
            mem_rss[$s]=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$out/mem-$s.time")
            [ -s "$out/mem-$s.mekro" ] || { say "memory check: empty output for $work/mem-$s/plain.asm"; failed=1; }
            rm -f "$out/mem-$s.mekro"
        done
        say ""
        say "memory: mekro peak RSS on plain input of $mem_small MB: ${mem_rss[small]} KB, of $mem_large MB: ${mem_rss[large]} KB" \
            "(difference $((mem_rss[large] - mem_rss[small])) KB)"
        mem_line=$((mem_rss[large] - mem_rss[small]))
    else
        say "memory: not measured (no /usr/bin/time)"
    fi
fi

# The targets of the speed work, for the reader; they never change the exit status.
say ""
if [ "$smoke" = 1 ]; then
    say "smoke run: at this size the times mean nothing"
else
say "targets:"
awk -v c="${med[plain:cat]:-}" -v m="${med[plain:mekro]:-}" 'BEGIN {
    if (c == "" || m == "") { print "  plain   mekro / cat <= 2: not measured"; exit }
    r = m / c; printf "  plain   mekro / cat <= 2:              %7.2f  %s\n", r, (r <= 2) ? "met" : "NOT met" }'
best='' bestt=''
for t in cpp m4; do
    v=${med[macros:$t]:-}
    [ -n "$v" ] || continue
    if [ -z "$best" ] || awk -v a="$v" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$v bestt=$t; fi
done
awk -v p="$best" -v t="$bestt" -v m="${med[macros:mekro]:-}" 'BEGIN {
    if (p == "" || m == "") { print "  macros  fastest of cpp, m4 / mekro >= 10: not measured"; exit }
    r = p / m; printf "  macros  fastest of cpp, m4 / mekro >= 10: %5.2f  %s (fastest: %s)\n", r, (r >= 10) ? "met" : "NOT met", t }'
awk -v p="${med[labels:m4]:-}" -v m="${med[labels:mekro]:-}" 'BEGIN {
    if (p == "" || m == "") { print "  labels  m4 / mekro >= 10: not measured"; exit }
    r = p / m; printf "  labels  m4 / mekro >= 10:              %7.2f  %s\n", r, (r >= 10) ? "met" : "NOT met" }'
if [ -n "$mem_line" ]; then
    awk -v d="$mem_line" 'BEGIN { printf "  memory  large - small <= 4096 KB:  %8d KB  %s\n", d, (d <= 4096) ? "met" : "NOT met" }'
fi
fi

say ""
if [ "$failed" = 0 ]; then
    say "checks: every output is non-empty and equal to the expected text after normalisation"
else
    say "checks: FAILED (see above)"
fi
exit $failed
