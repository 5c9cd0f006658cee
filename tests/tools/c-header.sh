#!/usr/bin/env bash
# --import-defines against a real C compiler: the constants of one header,
# as cc computes them and as 64tass computes them from mekro's output, are
# the same bytes.
. "$(dirname "$0")/lib.sh"
need cc 64tass

put hw.h <<'A'
/* The machine, shared by the C and the assembly parts. */
#ifndef HW_H
#define HW_H
#define BORDER    0xD020u      /* VIC-II border colour */
#define SCREEN    0X0400
#define COLS      40
#define ROWS      25UL
#define CELLS     (COLS * ROWS)
#define LAST_CELL (SCREEN + CELLS - 1)
#define MASK      0b10100101
#define MODE      0755
#define BIG       0x12345678L
#define NEG       (-0x10)
#ifdef PAL
#define LINES     312          // PAL
#else
#define LINES     263
#endif
#if defined(PAL) && !defined(NTSC)
#define HZ        50
#elif 1
#define HZ        60
#endif
#define SUM       (0x10 + 010 + 0b1 + \
                   10ull)
#endif
A
names="BORDER SCREEN COLS ROWS CELLS LAST_CELL MASK MODE BIG NEG LINES HZ SUM"

for machine in PAL NTSC; do
    {
        echo '#include <stdio.h>'
        echo '#include "hw.h"'
        echo 'static void put(long v) { for (int k = 0; k < 4; ++k) putchar((int)((unsigned long)v >> (8 * k) & 0xff)); }'
        echo 'int main(void) {'
        for n in $names; do echo "    put((long)($n));"; done
        echo '    return 0;'
        echo '}'
    } > values.c
    succeeds cc -D$machine -o values values.c
    ./values > c.bin || fail "values: status $?"

    { echo '        * = $1000'; for n in $names; do echo "        .dword $n"; done; } > values.asm
    mekro -d$machine --import-defines=hw.h -o values.s values.asm
    succeeds 64tass -q -b -o asm.bin values.s
    cmp -s c.bin asm.bin || fail "$machine: cc wrote $(od -An -tx1 c.bin), 64tass $(od -An -tx1 asm.bin)"
done
exit 0
