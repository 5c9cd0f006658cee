#!/usr/bin/env bash
# The built program in a real process, where the standard streams, the
# descriptors it inherits and the signals it gets are what a shell hands it.
#     streams.sh MEKRO CASE
# runs one case in a fresh folder; a case is a function named case_CASE.
set -u
mekro=$(realpath "$1")
name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
# Background jobs keep SIGINT and SIGQUIT as they are.
set -m

fail() {
    echo "$name: $*" >&2
    exit 1
}
# expect WHAT GOT WANT
expect() {
    [ "$2" == "$3" ] || fail "$1: got [${2:0:400}], expected [${3:0:400}]"
}
# The files in the folder, one line; nothing else may be left there.
files() { ls -A | tr '\n' ' '; }

printf 'first\n#msg hello\nsecond\n' > m.asm
made=$'first\nsecond'
printf 'first\n#bogus\nsecond\n' > e.asm

# Closed standard streams: no file the run opens takes their place, so the
# messages do not go into the output.
case_closed_streams() {
    # More messages than standard output holds before it is written to.
    {
        echo first
        for k in $(seq 1000); do echo "#msg message $k of a run with a closed standard output"; done
        echo second
    } > loud.asm
    local closed
    for closed in '>&-' '<&- >&- 2>&-' '>&- 2>&-'; do
        rm -f out.s
        eval '"$mekro" -o out.s loud.asm' "$closed"
        expect "$closed status" $? 0
        expect "$closed out.s" "$(cat out.s)" "$made"
        expect "$closed files" "$(files)" "e.asm loud.asm m.asm out.s "
    done
}

# Output and messages into one file, in the order they were made.
case_stdout_is_output() {
    "$mekro" m.asm > mekro.out 2>err
    expect status $? 0
    expect mekro.out "$(cat mekro.out)" $'Working...\nfirst\nhello\nsecond\ndone, no errors'
    expect stderr "$(cat err)" ""
    "$mekro" -o /dev/stdout e.asm > f.txt 2>err
    expect status $? 255
    expect f.txt "$(cat f.txt)" $'Working...\nfirst\ne.asm:2: unknown directive "bogus"\nsecond\nsummary: 1 error(s)'
    expect stderr "$(cat err)" ""
}

# Standard output takes no bytes: the output file is still written whole,
# and the one line on standard error says what was lost.
case_stdout_full() {
    "$mekro" -o out.s m.asm > /dev/full 2>err
    expect status $? 255
    expect out.s "$(cat out.s)" "$made"
    expect stderr "$(cat err)" "mekro: can't write to standard output"
}

# Standard output is a pipe whose reader is gone before a byte is written.
# The input is a FIFO, so the run waits for it while the reader goes away.
case_closed_pipe() {
    mkfifo in.fifo out.fifo
    exec 4<>out.fifo
    "$mekro" -o out.s in.fifo > out.fifo 2>err 4<&- &
    local pid=$!
    exec 5>in.fifo 4<&-
    cat m.asm >&5
    exec 5>&-
    wait $pid
    expect status $? 255
    expect out.s "$(cat out.s)" "$made"
    expect stderr "$(cat err)" "mekro: can't write to standard output"
}

# A run ended by SIGINT, SIGTERM or SIGHUP while it reads leaves the old
# output as it was, and no temporary file.
case_signals() {
    mkfifo in.fifo
    local sig status
    for sig in INT TERM HUP; do
        printf 'old\n' > out.s
        "$mekro" -o out.s in.fifo > said 2>err &
        local pid=$!
        # Open: the run has made its output file and waits for lines.
        exec 5>in.fifo
        printf 'first\nsecond\n' >&5
        sleep 0.2
        kill -s $sig $pid
        wait $pid
        status=$?
        exec 5>&-
        expect "$sig status" $status $((128 + $(kill -l $sig)))
        expect "$sig out.s" "$(cat out.s)" "old"
        expect "$sig files" "$(files)" "e.asm err in.fifo m.asm out.s said "
    done
}

# A signal that whoever started the run ignores (nohup, a shell's trap '')
# stays ignored: the run goes on to its end and puts its output in place.
case_ignored_signals() {
    mkfifo in.fifo
    local sig status
    for sig in INT TERM HUP; do
        printf 'old\n' > out.s
        (trap '' $sig; exec "$mekro" -q -o out.s in.fifo > said 2>err) &
        local pid=$!
        exec 5>in.fifo
        printf 'first\n' >&5
        sleep 0.2
        kill -s $sig $pid
        sleep 0.1
        printf 'second\n' >&5
        exec 5>&-
        wait $pid
        status=$?
        expect "$sig status" $status 0
        expect "$sig out.s" "$(cat out.s)" $'first\nsecond'
        expect "$sig files" "$(files)" "e.asm err in.fifo m.asm out.s said "
    done
}

# A new output takes the place of an old one and keeps its permission bits;
# through a symbolic link, the file it points to is replaced.
case_replaced_file() {
    printf 'old\n' > out.s
    chmod 640 out.s
    "$mekro" -q -o out.s m.asm > said
    expect status $? 0
    expect out.s "$(cat out.s)" "$made"
    expect mode "$(stat -c %a out.s)" 640
    mkdir real
    printf 'old\n' > real/target.s
    ln -s real/target.s link.s
    "$mekro" -q -o link.s m.asm > said
    expect status $? 0
    [ -L link.s ] || fail "link.s is no longer a symbolic link"
    expect target "$(cat real/target.s)" "$made"
    expect folder "$(ls -A real)" "target.s"
}

# An output that is no plain file is written in place.
case_fifo_output() {
    mkfifo out.fifo
    cat out.fifo > got &
    local reader=$!
    "$mekro" -q -o out.fifo m.asm > said
    expect status $? 0
    wait $reader
    expect got "$(cat got)" "$made"
    [ -p out.fifo ] || fail "out.fifo is no longer a FIFO"
}

declare -F "case_$name" > /dev/null || fail "no such case"
"case_$name"
