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
  --baseline PATH  also run this mekro binary, the one before a change, on
                   every workload (the row "prior"), side by side with the
                   other; its outputs must be byte for byte the same
  --build DIR      build folder (default: build-bench in the repository)
  --work DIR       folder for the inputs and outputs (default: <build>/bench-work)
  --plain MB       size of the plain workload (default 20)
  --macros MB      size of the macros workload (default 20)
  --labels MB      size of the labels workload (default 20)
  --names MB       size of the text of names300 and names1 (default 10)
  --lines MB       size of lines498 and lines63 (default 20)
  --project MB     size of the project workload, all its files (default 2)
  --perfile MB     size of the per-file workload, all its files (default 1)
  --mem MB,MB...   sizes of the inputs of the memory check (default 5,80):
                   mekro's peak memory on each; the first and last are compared
  --mem-workloads LIST
                   workloads of the memory check, of plain, macros and labels
                   (default plain)
  --no-mem         leave out the memory check
  --runs N         timed runs of each tool (default 7); the table shows the median
  --seed N         seed of the generator (default 1)
  --tools LIST     only these tools, comma-separated (default mekro,cat,floor,sed,cpp,m4)
  --workloads LIST only these workloads, comma-separated (default all: plain,macros,
                   labels,names300,names1,lines498,lines63,project,perfile)
  --cpu N          pin every run to processor N (default: one of those this
                   script may use, picked by its process id; see the report)
  --no-pin         do not pin
  --no-install     never try to install a missing tool
  --callgrind      instead of timing: count mekro's instructions on every
                   workload with valgrind's callgrind, on inputs of 2 MB each
                   but perfile (--plain etc. still set the sizes); with --baseline, the
                   counts of both binaries and their ratio; the profiles
                   stay in <work>/out/WORKLOAD.mekro.profile (and .prior)
                   for callgrind_annotate
  --markdown       also print the table (and the targets) in Markdown
  --smoke          a quick check that everything works: tiny inputs, one run,
                   mekro, cat, floor and sed only, nothing installed
  -h, --help       this text

Exit status: 0 when every output is non-empty and equal to the expected one
after normalisation (and, with --baseline, byte for byte the same as the
baseline's), 1 when a check failed, 2 for a usage error. The times never
decide the exit status.
EOF
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
gen="$here/gen.py"
python=${PYTHON:-python3}

mekro=
baseline=
build="$root/build-bench"
work=
all_workloads="plain macros labels names300 names1 lines498 lines63 project perfile"
declare -A size=([plain]=20 [macros]=20 [labels]=20 [names]=10 [lines]=20 [project]=2 [perfile]=1)
declare -A size_given=()
mem_sizes=5,80
mem_workloads=plain
do_mem=1
runs=7
seed=1
tools=mekro,cat,floor,sed,cpp,m4
workloads=$all_workloads
install=1
smoke=0
cpu=
pin=1
callgrind=0
markdown=0

while [ $# -gt 0 ]; do
    opt=$1
    shift
    case $opt in
        --mekro|--baseline|--build|--work|--plain|--macros|--labels|--names|--lines|--project|--perfile|--mem|--mem-workloads|--runs|--seed|--tools|--workloads|--cpu)
            [ $# -gt 0 ] || { echo "run.sh: $opt needs a value" >&2; exit 2; }
            val=$1
            shift ;;
    esac
    case $opt in
        --mekro) mekro=$val ;;
        --baseline) baseline=$val ;;
        --build) build=$val ;;
        --work) work=$val ;;
        --plain|--macros|--labels|--names|--lines|--project|--perfile) size[${opt#--}]=$val size_given[${opt#--}]=1 ;;
        --mem) mem_sizes=$val ;;
        --mem-workloads) mem_workloads=${val//,/ } ;;
        --no-mem) do_mem=0 ;;
        --runs) runs=$val ;;
        --seed) seed=$val ;;
        --tools) tools=$val ;;
        --workloads) workloads=${val//,/ } ;;
        --cpu) cpu=$val ;;
        --no-pin) pin=0 ;;
        --no-install) install=0 ;;
        --callgrind) callgrind=1 ;;
        --markdown) markdown=1 ;;
        --smoke)
            smoke=1 mem_sizes=0.05,0.2 runs=1 tools=mekro,cat,floor,sed install=0
            size=([plain]=0.05 [macros]=0.1 [labels]=0.05 [names]=0.05 [lines]=0.05 [project]=0.1 [perfile]=0.1)
            size_given=([plain]=1 [macros]=1 [labels]=1 [names]=1 [lines]=1 [project]=1 [perfile]=1) ;;
        -h|--help) usage; exit 0 ;;
        *) echo "run.sh: unknown option $opt" >&2; usage >&2; exit 2 ;;
    esac
done
case $runs in ''|*[!0-9]*|0) echo "run.sh: --runs needs a number above 0" >&2; exit 2 ;; esac
for w in $mem_workloads; do
    case $w in plain|macros|labels) ;; *) echo "run.sh: the memory check has no workload $w" >&2; exit 2 ;; esac
done
for w in $workloads; do
    case " $all_workloads " in *" $w "*) ;; *) echo "run.sh: unknown workload $w" >&2; exit 2 ;; esac
done
if [ "$callgrind" = 1 ]; then
    # Instruction counts need no large inputs: 2 MB each unless given. The
    # per-file workload keeps its size: its files are to stay small.
    for k in "${!size[@]}"; do [ -n "${size_given[$k]:-}" ] || [ "$k" = perfile ] || size[$k]=2; done
    do_mem=0
fi
[ -n "$work" ] || work="$build/bench-work"
mkdir -p "$work" || exit 2
work=$(cd "$work" && pwd)

say() { printf '%s\n' "$*"; }

# Seconds since the epoch with microseconds.
now() {
    if [ -n "${EPOCHREALTIME:-}" ]; then printf '%s\n' "$EPOCHREALTIME"; else date +%s.%N; fi
}

# The same into the variable clock, without the process that $(now) starts
# (about a millisecond, which would count in every timed run).
clock() {
    if [ -n "${EPOCHREALTIME:-}" ]; then clock=$EPOCHREALTIME; else clock=$(date +%s.%N); fi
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
skip() { case " $skipped " in *" $1 "*) ;; *) skipped="$skipped $1" ;; esac; }
have_tool() {
    want "$1" || return 1
    [ "$1" = floor ] && { build_floor && return 0; skip floor; return 1; }
    command -v "$1" >/dev/null 2>&1 && return 0
    install_pkg "$1" && command -v "$1" >/dev/null 2>&1 && return 0
    skip "$1"
    return 1
}

# The copy floor (bench/copyfloor.cpp), built with the C++ compiler when it
# is missing or older than its source.
floor="$work/copyfloor"
build_floor() {
    [ "$floor" -nt "$here/copyfloor.cpp" ] && return 0
    "${CXX:-c++}" -std=c++20 -O2 -o "$floor" "$here/copyfloor.cpp" >"$work/copyfloor.log" 2>&1
}
# The launcher of the per-file workload (bench/spawn.cpp), the same way.
spawn="$work/spawn"
build_spawn() {
    [ "$spawn" -nt "$here/spawn.cpp" ] && return 0
    "${CXX:-c++}" -std=c++20 -O2 -o "$spawn" "$here/spawn.cpp" >"$work/spawn.log" 2>&1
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
if [ -n "$baseline" ]; then
    [ -x "$baseline" ] || { say "run.sh: no baseline binary at $baseline"; exit 2; }
    baseline=$(cd "$(dirname "$baseline")" && pwd)/$(basename "$baseline")
fi

# ---------------------------------------------------------------- pinning

# Every run goes to one processor: the script pins itself, and every tool
# it starts inherits that. The default is one of the processors this
# script may use, picked by its process id, so that two runs started at
# the same time are apt to land on different ones.
ncpus=$(nproc)   # before pinning, which makes it 1
pinned=
if [ "$pin" = 1 ]; then
    if ! command -v taskset >/dev/null 2>&1; then
        say "note: taskset is missing (Debian package util-linux); the runs are not pinned"
    else
        if [ -z "$cpu" ]; then
            allowed=$(awk '/^Cpus_allowed_list/ { print $2 }' /proc/self/status 2>/dev/null)
            cpus=()
            for range in ${allowed//,/ }; do
                lo=${range%-*} hi=${range#*-}
                for ((c = lo; c <= hi; c++)); do cpus+=("$c"); done
            done
            # Processor 0 takes more of the machine's interrupts: left out when there are others.
            [ "${#cpus[@]}" -gt 1 ] && [ "${cpus[0]}" = 0 ] && cpus=("${cpus[@]:1}")
            [ "${#cpus[@]}" -gt 0 ] && cpu=${cpus[$(($$ % ${#cpus[@]}))]}
        fi
        if [ -n "$cpu" ] && taskset -cp "$cpu" $$ >/dev/null 2>&1; then
            pinned=$cpu
        else
            say "note: could not pin to processor ${cpu:-?}; the runs are not pinned"
        fi
    fi
fi

# ---------------------------------------------------------------- inputs

# Writes the inputs unless the folder already holds the ones made by this
# generator with these arguments.
generate() { # folder, generator arguments...
    local dir=$1; shift
    local stamp
    stamp="$(cat "$gen" "$here/project.py" | sha256sum | cut -d' ' -f1) $*"
    if [ -f "$dir/stamp" ] && [ "$(cat "$dir/stamp")" = "$stamp" ]; then return 0; fi
    rm -rf "$dir"
    mkdir -p "$dir"
    "$python" "$gen" "$@" "$dir" || { say "run.sh: the generator failed"; exit 2; }
    printf '%s\n' "$stamp" >"$dir/stamp"
}

# The size parameter of a workload.
size_of() {
    case $1 in
        names*) printf '%s\n' "${size[names]}" ;;
        lines*) printf '%s\n' "${size[lines]}" ;;
        *) printf '%s\n' "${size[$1]}" ;;
    esac
}

if [ "$callgrind" = 1 ]; then in="$work/in-callgrind"; else in="$work/in"; fi
out="$work/out"
mkdir -p "$out"
t0=$(now)
for w in $workloads; do
    generate "$in/$w" --seed "$seed" --workloads "$w" --expected "$(size_of "$w")"
done
if [ "$do_mem" = 1 ]; then
    for m in ${mem_sizes//,/ }; do
        for w in $mem_workloads; do generate "$work/mem-$m/$w" --seed "$seed" --workloads "$w" "$m"; done
    done
fi
t1=$(now)
gen_seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')

# Bytes of a workload's mekro input (all the files of the project; the
# modules of the per-file workload, the files that cat reads there).
input_bytes() {
    if [ "$1" = project ]; then
        find "$in/project/project/mekro" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }'
    elif [ "$1" = perfile ]; then
        (cd "$perfile_dir" && xargs stat -c %s <files.txt) | awk '{ n += $1 } END { print n }'
    else
        stat -c %s "$in/$1/$1.asm"
    fi
}

# ---------------------------------------------------------------- runs

# The per-file workload runs one process for each module, one after the
# other, as make runs a tool for each source: the launcher bench/spawn.cpp
# starts each with posix_spawn, without a shell. Each writes a file of its
# own into <result>.d: mekro with -o, cat to its standard output, which the
# launcher opens on the file as a shell's ">" would. The files are joined
# into the result to be checked. <result>.list holds the lines of the runs.
perfile_dir="$in/perfile/perfile/mekro"
# Writes the lines of the runs, the output named from the folder the runs
# start in: -o OUTPUT MODULE for mekro, OUTPUT MODULE for cat.
perfile_list() { # result, the output folder as the runs name it, the option before the output
    sed "s|^src/\(.*\)\.asm\$|$3$2/\1.s &|" "$perfile_dir/files.txt" >"$1.list"
}
# Before a run: no output left of the one before (each run makes its
# files anew, as a clean build does). The joined outputs of the per-file
# workload stay: only join_outputs writes them.
clear_outputs() {
    if [ -z "$outputs" ]; then
        rm -f "$result"
        return
    fi
    rm -rf "$outputs"
    mkdir -p "$outputs"
}
# After a checked run: the outputs of the per-file workload in one file.
join_outputs() {
    [ -n "$outputs" ] || return 0
    sed "s|^src/\(.*\)\.asm\$|$outputs/\1.s|" "$perfile_dir/files.txt" | xargs cat >"$result" 2>/dev/null
}

# Sets cmd (the command line), dir (the folder it runs in), cmd_out (where
# its standard output goes) and result (the output file) for tool $1 on
# workload $2.
setup() {
    local tool=$1 w=$2
    local src="$in/$w/$w.asm"
    result="$out/$w.$tool"
    cmd_out=$result
    dir=.
    outputs=
    case $tool in mekro|prior) setup_mekro "$tool" "$w"; return ;; esac
    if [ "$w" = perfile ]; then
        dir=$perfile_dir outputs="$result.d"
        perfile_list "$result" "$outputs" ""
        cmd=("$spawn" -o "$result.list" cat)
        return
    fi
    if [ "$w" = project ]; then
        dir="$in/project/project/$tool"
        case $tool in
            cpp) cmd=(cpp -P -I. main.S) ;;
            m4) cmd=(m4 -P main.m4) ;;
        esac
        return
    fi
    case $tool in
        cat) cmd=(cat "$src") ;;
        floor) cmd=("$floor" "$src" "$result"); cmd_out="$result.stdout" ;;
        sed) cmd=(sed -e 's/;.*//' -e 's/^[ \t]*//' -e '/^$/d' "$src") ;;
        cpp) cmd=(cpp -P "$in/$w/$w.S") ;;
        m4) cmd=(m4 -P "$in/$w/$w.m4") ;;
    esac
}

# The part of setup for mekro and for the baseline (the row prior). Under
# callgrind both run from the workload's folder on names relative to it,
# each of the same length for both binaries, in an empty environment: the
# counts then depend neither on where the work folder is nor on the
# caller's environment, and the two binaries are counted alike.
setup_mekro() { # tool workload
    local tool=$1 w=$2
    local bin=$mekro src=$in/$w/$w.asm up=../..
    [ "$tool" = prior ] && bin=$baseline
    cmd_out="$result.stdout"
    dir="$in/$w"
    if [ "$w" = project ]; then dir="$in/project/project/mekro" src=main.asm up=../../../..; fi
    if [ "$w" = perfile ]; then
        dir=$perfile_dir outputs="$result.d"
        local named=$outputs
        [ "$callgrind" = 1 ] && bin="../../../../bin/$tool/mekro" named="../../../../out/$w.$tool.d"
        perfile_list "$result" "$named" "-o "
        # shellcheck disable=SC2046 # the flags are words
        cmd=("$spawn" "$result.list" "$bin" -q $(cat "$perfile_dir/flags.txt"))
        return
    fi
    if [ "$callgrind" = 1 ]; then
        [ "$w" = project ] || src=$w.asm
        cmd=("$up/bin/$tool/mekro" -q -o "$up/out/$w.$tool" "$src")
    else
        cmd=("$bin" -q -o "$result" "$src")
    fi
}

# Runs the command of setup in its folder.
run_cmd() { # prefix words...
    (cd "$dir" && exec "$@" "${cmd[@]}") >"$cmd_out"
}

# Tools of each workload, cat first: it is the copy limit that all are
# measured against.
declare -A tools_of=([plain]="cat floor mekro sed" [macros]="cat mekro cpp m4" [labels]="cat mekro m4"
    [names300]="cat mekro" [names1]="cat mekro" [lines498]="cat floor mekro" [lines63]="cat floor mekro"
    [project]="mekro cpp m4" [perfile]="cat mekro")
[ "$callgrind" = 1 ] && for w in $all_workloads; do tools_of[$w]=mekro; done
[ -n "$baseline" ] && for w in $all_workloads; do tools_of[$w]=${tools_of[$w]/mekro/mekro prior}; done
# The order of the timed runs of a round: mekro right beside the copy floor,
# the baseline, m4 and cpp, and beside mekro of the workload it is compared
# with (names300 with names1, lines498 with lines63).
declare -A order_of=([plain]="cat sed floor mekro prior" [macros]="cat cpp m4 mekro prior"
    [labels]="cat m4 mekro prior" [names300]="cat prior mekro" [names1]="mekro prior cat"
    [lines498]="cat floor prior mekro" [lines63]="mekro prior floor cat" [project]="cpp mekro prior m4"
    [perfile]="cat mekro prior")

rows=()
for w in $workloads; do
    if [ "$w" = perfile ] && ! build_spawn; then
        skip perfile
        continue
    fi
    for t in ${tools_of[$w]}; do
        if [ "$t" = mekro ] || [ "$t" = prior ]; then want mekro || continue
        elif ! have_tool "$t"; then continue; fi
        rows+=("$w:$t")
    done
done

declare -A times rss check instr status
failed=0

# Sets check[$row] from the output of the run that setup described.
check_output() { # row rc
    local row=$1 rc=$2 w=${1%%:*} t=${1#*:}
    status[$row]=$rc
    if [ "$rc" != 0 ]; then
        check[$row]="FAIL(exit $rc)"
    elif [ ! -s "$result" ]; then
        check[$row]="EMPTY"
    elif [ "$t" = cat ]; then
        check[$row]="copy"
    elif [ "$t" = floor ]; then
        if cmp -s "$result" "$in/$w/$w.asm"; then check[$row]=copy; else check[$row]=DIFF; fi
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
}

if [ "$callgrind" = 1 ]; then
    # Each workload once under callgrind; its total of instructions
    # ("Collected") is the figure.
    command -v valgrind >/dev/null 2>&1 || install_pkg valgrind >/dev/null
    command -v valgrind >/dev/null 2>&1 || { say "run.sh: --callgrind needs valgrind (Debian package valgrind)"; exit 2; }
    valgrind=$(command -v valgrind)
    # The binaries are counted as copies under names of the same length.
    mkdir -p "$work/bin/mekro" "$work/bin/prior"
    cp "$mekro" "$work/bin/mekro/mekro" || exit 2
    [ -z "$baseline" ] || cp "$baseline" "$work/bin/prior/mekro" || exit 2
    for row in "${rows[@]}"; do
        w=${row%%:*} t=${row#*:}
        setup "$t" "$w"
        clear_outputs
        if [ -n "$outputs" ]; then
            # Every mekro process that the launcher starts, each with a
            # profile of its own; the figure is their sum, the launcher's
            # left out.
            rm -f "$result".profile.*
            run_cmd env -i "$valgrind" --tool=callgrind --trace-children=yes \
                --callgrind-out-file="$result.profile.%p" 2>"$result.callgrind"
            rc=$?
            join_outputs
        else
            run_cmd env -i "$valgrind" --tool=callgrind --callgrind-out-file="$result.profile" 2>"$result.callgrind"
            rc=$?
        fi
        instr[$row]=$(awk '/ Command: / { pid = $1; cmd[pid] = $3 }
            /Collected :/ { if (cmd[$1] !~ /spawn$/) n += $NF } END { print n }' "$result.callgrind")
        grep -v '^==[0-9]*==' "$result.callgrind" >"$result.messages"
        check_output "$row" "$rc"
    done
else
    # The first run of each tool is not timed: it warms the caches, gives the
    # peak memory and the output that is checked.
    for row in "${rows[@]}"; do
        w=${row%%:*} t=${row#*:}
        setup "$t" "$w"
        clear_outputs
        if [ -n "$timebin" ]; then
            run_cmd "$timebin" -v -o "$out/$w.$t.time" 2>"$result.stderr"
            rc=$?
            rss[$row]=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$out/$w.$t.time")
            # time reports a failure of the command in its own file.
            if grep -q 'Command exited with non-zero status' "$out/$w.$t.time"; then
                rc=$(awk '/Command exited with non-zero status/ { print $NF }' "$out/$w.$t.time")
            fi
        else
            run_cmd 2>"$result.stderr"
            rc=$?
            rss[$row]=-
        fi
        cp "$result.stderr" "$result.messages"
        join_outputs
        check_output "$row" "$rc"
    done

    # The timed runs go round all the rows in turn, so that the tools that
    # are compared run side by side: in the order of order_of, where each
    # pair that a ratio is taken of runs one right after the other, and
    # every other round backwards, so that a drift of the machine's speed
    # falls on both of a pair alike.
    order=()
    for w in $workloads; do
        for t in ${order_of[$w]}; do
            case " ${rows[*]} " in *" $w:$t "*) order+=("$w:$t") ;; esac
        done
    done
    [ "${#order[@]}" = "${#rows[@]}" ] || { say "run.sh: order_of misses a row of tools_of"; exit 2; }
    for ((r = 1; r <= runs; r++)); do
        round=("${order[@]}")
        if ((r % 2 == 0)); then
            round=()
            for ((i = ${#order[@]} - 1; i >= 0; i--)); do round+=("${order[i]}"); done
        fi
        for row in "${round[@]}"; do
            w=${row%%:*} t=${row#*:}
            setup "$t" "$w"
            clear_outputs
            clock
            a=$clock
            run_cmd 2>>"$result.stderr"
            clock
            times[$row]="${times[$row]:-} $(awk -v a="$a" -v b="$clock" 'BEGIN { printf "%.6f", b - a }')"
        done
    done
fi

# With a baseline, same[w] tells whether mekro's output, messages and exit
# status on workload w are byte for byte the baseline's: "identical", or
# what differs. A difference is a failed check.
declare -A same
for w in $workloads; do
    if [ -z "${check[$w:prior]:-}" ] || [ -z "${check[$w:mekro]:-}" ]; then continue; fi
    what=
    cmp -s "$out/$w.mekro" "$out/$w.prior" || what=output
    cmp -s "$out/$w.mekro.messages" "$out/$w.prior.messages" || what="${what:+$what, }messages"
    [ "${status[$w:mekro]}" = "${status[$w:prior]}" ] || what="${what:+$what, }exit status"
    same[$w]=${what:-identical}
    [ -z "$what" ] || failed=1
done

# shellcheck disable=SC2086 # the times are one word each
median() { printf '%s\n' $1 | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---------------------------------------------------------------- report

# A whole number with commas between groups of three digits; "-" for none.
commas() {
    awk -v s="$1" 'BEGIN {
        if (s == "") { print "-"; exit }
        t = ""
        while (length(s) > 3) { t = "," substr(s, length(s) - 2) t; s = substr(s, 1, length(s) - 3) }
        print s t }'
}

md=()   # the Markdown table, printed at the end with --markdown
mem_md=()   # the memory check in Markdown
say "mekro benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $ncpus CPUs, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
say "mekro: $mekro"
for t in sed cpp m4; do
    if command -v $t >/dev/null 2>&1 && want $t && [ "$callgrind" = 0 ]; then say "$t: $($t --version 2>/dev/null | head -1)"; fi
done
if [ -n "$pinned" ]; then say "pinned to processor $pinned"; else say "not pinned"; fi

if [ "$callgrind" = 1 ]; then
    say "inputs: $in (made or checked in $gen_seconds s); instructions counted by $(valgrind --version) --tool=callgrind"
    say ""
    if [ -n "$baseline" ]; then
        say "prior: $baseline (the baseline); after / prior: the instructions of mekro over the baseline's"
        say ""
        printf '%-9s %10s %15s %15s %8s %8s  %s\n' workload bytes 'prior' 'mekro' 'after / prior' 'per byte' 'check, baseline'
        md+=("| workload | bytes | instructions, prior | instructions, mekro | after / prior | per byte |"
            "|---|---:|---:|---:|---:|---:|")
    else
        say ""
        printf '%-9s %10s %15s %8s  %s\n' workload bytes instructions 'per byte' check
        md+=("| workload | bytes | instructions | per byte |" "|---|---:|---:|---:|")
    fi
    for w in $workloads; do
        [ -n "${check[$w:mekro]:-}" ] || continue
        bytes=$(input_bytes "$w")
        n=${instr[$w:mekro]:-} p=${instr[$w:prior]:-}
        per=$(awk -v n="$n" -v b="$bytes" 'BEGIN { print (n != "" && b > 0) ? sprintf("%.2f", n / b) : "-" }')
        if [ -n "$baseline" ]; then
            r=$(awk -v n="$n" -v p="$p" 'BEGIN { print (n != "" && p > 0) ? sprintf("%.3f", n / p) : "-" }')
            printf '%-9s %10s %15s %15s %13s %8s  %s\n' "$w" "$bytes" "$(commas "$p")" "$(commas "$n")" "$r" "$per" \
                "${check[$w:mekro]}, ${same[$w]:-not compared}"
            md+=("| $w | $bytes | $(commas "$p") | $(commas "$n") | $r | $per |")
        else
            printf '%-9s %10s %15s %8s  %s\n' "$w" "$bytes" "$(commas "$n")" "$per" "${check[$w:mekro]}"
            md+=("| $w | $bytes | $(commas "$n") | $per |")
        fi
    done
else
    say "inputs: $in (made or checked in $gen_seconds s), median of $runs timed run(s) after one untimed run"
    say "MB/s: size of the workload's mekro input (10^6 bytes) / median seconds; peak RSS from /usr/bin/time -v"
    say "x mekro, x cat, x floor: median time over the median time of mekro, cat, the copy floor on the workload"
    say ""
    printf '%-9s %-6s %10s %9s %8s %8s %8s %10s  %s\n' workload tool 'median s' 'MB/s' 'x mekro' 'x cat' 'x floor' 'RSS KB' check
    declare -A med
    for row in "${rows[@]}"; do med[$row]=$(median "${times[$row]}"); done
    for row in "${rows[@]}"; do
        w=${row%%:*} t=${row#*:}
        bytes=$(input_bytes "$w")
        m=${med[$row]}
        awk -v w="$w" -v t="$t" -v m="$m" -v bytes="$bytes" -v mk="${med[$w:mekro]:-}" -v ct="${med[$w:cat]:-}" \
            -v fl="${med[$w:floor]:-}" -v rss="${rss[$row]}" -v c="${check[$row]}" 'BEGIN {
            ratio_m = (mk != "" && mk > 0) ? sprintf("%.2f", m / mk) : "-"
            ratio_c = (ct != "" && ct > 0) ? sprintf("%.2f", m / ct) : "-"
            ratio_f = (fl != "" && fl > 0) ? sprintf("%.2f", m / fl) : "-"
            mbs = (m > 0) ? sprintf("%.1f", bytes / 1e6 / m) : "-"
            printf "%-9s %-6s %10.4f %9s %8s %8s %8s %10s  %s\n", w, t, m, mbs, ratio_m, ratio_c, ratio_f, rss, c
        }'
    done
fi
say ""
for t in $skipped; do
    if [ "$t" = floor ]; then say "skipped: floor (bench/copyfloor.cpp could not be built, see $work/copyfloor.log)"
    elif [ "$t" = perfile ]; then say "skipped: the workload perfile (bench/spawn.cpp could not be built, see $work/spawn.log)"
    else say "skipped: $t (not installed and could not be installed)"; fi
done

# Only when this run made both: outputs left by an earlier run (of another
# size, or of another binary) say nothing of this one.
if [[ " ${rows[*]} " == *" plain:mekro "* && " ${rows[*]} " == *" plain:sed "* ]] &&
    [ -f "$out/plain.mekro" ] && [ -f "$out/plain.sed" ]; then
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
            if [ "$t" = floor ]; then
                say "$w/$t: the output is not a copy of the input"
                continue
            fi
            say "$w/$t: the normal form of the output differs from the expected one; first differences"
            say "  (< $out/$w.$t.norm, > $in/$w/$w.expected):"
            diff "$out/$w.$t.norm" "$in/$w/$w.expected" | head -12 | sed 's/^/  /' ;;
        *)
            say ""
            say "$w/$t: ${check[$row]}; its messages:"
            head -5 "$out/$w.$t.stderr" 2>/dev/null | sed 's/^/  /'
            head -5 "$out/$w.$t.callgrind" 2>/dev/null | sed 's/^/  /'
            [ -f "$out/$w.$t.stdout" ] && head -5 "$out/$w.$t.stdout" | sed 's/^/  /' ;;
    esac
done

if [ -n "$baseline" ]; then
    alike=
    for w in $workloads; do
        case ${same[$w]:-} in
            '') ;;
            identical) alike="$alike $w" ;;
            *)
                say ""
                say "$w: mekro and the baseline differ: ${same[$w]}"
                [ "${status[$w:mekro]}" = "${status[$w:prior]}" ] ||
                    say "  exit status: mekro ${status[$w:mekro]}, the baseline ${status[$w:prior]}"
                cmp "$out/$w.prior" "$out/$w.mekro" 2>&1 | head -1 | sed 's/^/  /'
                diff "$out/$w.prior.messages" "$out/$w.mekro.messages" | head -6 | sed 's/^/  /' ;;
        esac
    done
    say ""
    say "baseline: output, messages and exit status byte for byte the same as mekro's on:${alike:- none}"
fi

# Peak memory of mekro (and of the baseline) on each workload of the memory
# check at each size of --mem; mem_line is the greatest growth of mekro's
# from the first size to the last.
mem_line=
if [ "$do_mem" = 1 ] && want mekro; then
    if [ -n "$timebin" ]; then
        say ""
        mem_bins=mekro
        [ -n "$baseline" ] && mem_bins="mekro prior"
        for w in $mem_workloads; do
            for t in $mem_bins; do
                bin=$mekro
                [ "$t" = prior ] && bin=$baseline
                first='' last='' line='' cells=''
                for m in ${mem_sizes//,/ }; do
                    f="$out/mem-$m.$w.$t" src="$work/mem-$m/$w/$w.asm"
                    "$timebin" -v -o "$f.time" "$bin" -q -o "$f" "$src" >"$f.stdout" 2>&1 ||
                        { say "memory check: $t failed on $src"; failed=1; }
                    [ -s "$f" ] || { say "memory check: $t wrote nothing for $src"; failed=1; }
                    rm -f "$f"
                    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$f.time")
                    first=${first:-$kb} last=$kb line="$line, $m MB: $kb KB" cells="$cells $kb |"
                done
                say "memory: $t peak RSS on $w input of ${line#, } (growth $((last - first)) KB)"
                [ "$t" = mekro ] && [ "$((last - first))" -gt "${mem_line:--999999999}" ] && mem_line=$((last - first))
                mem_md+=("| $w | $t |$cells $((last - first)) |")
            done
        done
    else
        say "memory: not measured (no /usr/bin/time)"
    fi
fi

# A target line: "name", "what", the measured ratio as "median min max"
# (empty: not measured), the comparison (le or ge) and the bound. Printed,
# and kept for Markdown.
target() { # name what ratio le|ge bound
    local line
    line=$(awk -v n="$1" -v what="$2" -v r="$3" -v op="$4" -v b="$5" 'BEGIN {
        if (r == "") { printf "  %-8s %-36s %7s  %-13s  not measured", n, what, "-", ""; exit }
        split(r, v, " ")
        ok = (op == "le") ? (v[1] <= b) : (v[1] >= b)
        printf "  %-8s %-36s %7.2f  %-13s  %s", n, what, v[1], sprintf("%.2f-%.2f", v[2], v[3]), ok ? "met" : "NOT met" }')
    say "$line"
    md+=("$(awk -v n="$1" -v what="$2" -v r="$3" -v verdict="${line##*  }" 'BEGIN {
        split(r, v, " ")
        printf "| %s | %s | %s | %s | %s |", n, what, (r == "") ? "-" : sprintf("%.2f", v[1]),
            (r == "") ? "-" : sprintf("%.2f-%.2f", v[2], v[3]), verdict }')")
}

# The ratios a / b of the runs of rows a and b in the same round, as their
# median, least and greatest; nothing when a row is missing. The rows of a
# round run one after the other, so a pair shares the machine's mood.
ratio() { # row-a row-b
    [ -n "${times[$1]:-}" ] && [ -n "${times[$2]:-}" ] || return 0
    # shellcheck disable=SC2086 # the times are one word each
    paste -d' ' <(printf '%s\n' ${times[$1]}) <(printf '%s\n' ${times[$2]}) |
        awk '$2 > 0 { print $1 / $2 }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) printf "%.6f %.6f %.6f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}

# The targets of the speed work, for the reader; they never change the exit status.
say ""
if [ "$smoke" = 1 ]; then
    say "smoke run: at this size the times mean nothing"
elif [ "$callgrind" = 0 ]; then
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
    say ""
    say "targets of the one-pass work (median of the $runs paired ratios, least-greatest):"
    md+=("" "| workload | ratio | measured | range | |" "|---|---|---:|---:|---|")
    target plain "mekro / floor <= 1.05" "$(ratio plain:mekro plain:floor)" le 1.05
    target macros "m4 / mekro >= 12" "$(ratio macros:m4 macros:mekro)" ge 12
    target labels "m4 / mekro >= 15" "$(ratio labels:m4 labels:mekro)" ge 15
    target names "names300 / names1 (mekro) <= 1.5" "$(ratio names300:mekro names1:mekro)" le 1.5
    target lines "lines498 / lines63 (mekro) <= 1.2" "$(ratio lines498:mekro lines63:mekro)" le 1.2
    target project "cpp / mekro >= 4" "$(ratio project:cpp project:mekro)" ge 4
    target project "m4 / mekro >= 5" "$(ratio project:m4 project:mekro)" ge 5
    target perfile "mekro / cat <= 1.0" "$(ratio perfile:mekro perfile:cat)" le 1.0
    if [ -n "$baseline" ]; then
        say ""
        say "before and after: the baseline's time over mekro's (median of the $runs paired ratios, least-greatest):"
        md+=("" "| workload | baseline / mekro | range |" "|---|---:|---:|")
        for w in $workloads; do
            r=$(ratio "$w:prior" "$w:mekro")
            [ -n "$r" ] || continue
            read -r rm rlo rhi <<<"$r"
            printf '  %-9s %7.2f  %.2f-%.2f\n' "$w" "$rm" "$rlo" "$rhi"
            md+=("$(printf '| %s | %.2f | %.2f-%.2f |' "$w" "$rm" "$rlo" "$rhi")")
        done
    fi
fi

if [ "$markdown" = 1 ]; then
    say ""
    if [ "$callgrind" = 0 ]; then
        say "| workload | tool | median s | MB/s | x mekro | x cat | x floor |"
        say "|---|---|---:|---:|---:|---:|---:|"
        for row in "${rows[@]}"; do
            w=${row%%:*} t=${row#*:}
            awk -v w="$w" -v t="$t" -v m="${med[$row]}" -v bytes="$(input_bytes "$w")" -v mk="${med[$w:mekro]:-}" \
                -v ct="${med[$w:cat]:-}" -v fl="${med[$w:floor]:-}" 'BEGIN {
                f = "%.2f"
                printf "| %s | %s | %.4f | %.1f | %s | %s | %s |\n", w, t, m, bytes / 1e6 / m,
                    (mk > 0) ? sprintf(f, m / mk) : "-", (ct > 0) ? sprintf(f, m / ct) : "-",
                    (fl > 0) ? sprintf(f, m / fl) : "-" }'
        done
        [ "${#md[@]}" -gt 0 ] && say ""
    fi
    for l in "${md[@]}"; do say "$l"; done
    if [ "${#mem_md[@]}" -gt 0 ]; then
        say ""
        say "| workload | binary |$(for m in ${mem_sizes//,/ }; do printf ' peak RSS KB, %s MB |' "$m"; done) growth KB |"
        say "|---|---|$(for m in ${mem_sizes//,/ }; do printf -- '---:|'; done)---:|"
        for l in "${mem_md[@]}"; do say "$l"; done
    fi
fi

say ""
if [ "$failed" = 0 ]; then
    say "checks: every output is non-empty and equal to the expected text after normalisation"
else
    say "checks: FAILED (see above)"
fi
exit $failed
