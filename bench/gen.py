#!/usr/bin/env python3
"""Writes the inputs of mekro's benchmark.

    gen.py [--workloads plain,macros,labels] [--seed N] [--expected] SIZE_MB OUTDIR
    gen.py --normalise IN OUT

Each workload is written as mekro input and as the input of the tools a user
would pick instead; SIZE_MB (10^6 bytes, fractions allowed) is the size of the
mekro input. The same seed always gives the same files.

    plain   plain.asm       assembly text without any directive; also the
                            input of cat and sed
    macros  macros.asm      #define'd constants and instruction macros used
                            on most lines, with #ifdef blocks
            macros.S        the same for GNU cpp -P (// remarks)
            macros.m4       the same for GNU m4 -P (quotes {{ }}, ; remarks)
    labels  labels.asm      #begindef macros that make unique labels with
                            label functions, used many times
            labels.m4       the same for GNU m4 -P (a counter and pushdef)

With --expected, <workload>.expected holds what every tool must produce, in
normal form. --normalise writes a tool's output in the same form: a ';' and
the rest of its line are cut, runs of white space become one blank, lines are
trimmed, empty lines dropped, and a blank stays only between two name
characters (letters, digits, '_', '.', '@'). So the tokens of each line must
agree, while column padding, tabs and the blanks that cpp puts after a
number ("1540 -0x6D" for "1540-0x6D") do not count.

Only the standard library is used.
"""

import argparse
import os
import random
import re
import sys

from project import gen_perfile, gen_project

WORKLOADS = ('plain', 'macros', 'labels', 'names300', 'names1', 'lines498', 'lines63', 'project', 'perfile')

# ---------------------------------------------------------------------------
# Normal form


# A blank stays only between two name characters: cpp writes "1540 -0x6D"
# where the source had "1540-0x6D", and tabs and column padding differ
# from tool to tool, while the tokens are the same.
_LONE_BLANK = re.compile(rb' (?=[^\w.@])|(?<=[^\w.@]) ')


def normal_lines(lines):
    """The non-empty lines of an iterable of byte lines in normal form, as one text."""
    out = []
    for line in _split_joined(lines):
        i = line.find(b';')
        if i >= 0:
            line = line[:i]
        n = b' '.join(line.split())
        if n:
            out.append(n)
    if not out:
        return b''
    return _LONE_BLANK.sub(b'', b'\n'.join(out)) + b'\n'


def _split_joined(lines):
    """The lines, each line that holds @NL@ split there: the cpp form of a
    multi-line macro joins its lines with it (cpp cannot write a line break)."""
    for line in lines:
        if b'@NL@' in line:
            yield from line.split(b'@NL@')
        else:
            yield line


def normalise_file(src, dst):
    with open(src, 'rb') as f, open(dst, 'wb') as g:
        while True:
            lines = f.readlines(1 << 22)
            if not lines:
                break
            g.write(normal_lines(lines))


# ---------------------------------------------------------------------------
# Output streams


class Stream:
    """A buffered text file that counts the bytes written to it."""

    def __init__(self, path):
        self.f = open(path, 'w', encoding='latin-1', newline='\n', buffering=1 << 20)
        self.size = 0

    def line(self, s):
        self.f.write(s)
        self.f.write('\n')
        self.size += len(s) + 1

    def close(self):
        self.f.close()


class Expected:
    """The expected output in normal form."""

    def __init__(self, path):
        self.f = open(path, 'wb') if path else None
        self.lines = []

    def line(self, s):
        if self.f:
            self.lines.append(s.encode('latin-1'))
            if len(self.lines) >= 65536:
                self.flush()

    def flush(self):
        self.f.write(normal_lines(self.lines))
        self.lines.clear()

    def close(self):
        if self.f:
            self.flush()
            self.f.close()


# ---------------------------------------------------------------------------
# Plain assembly text

REG16 = ['ax', 'bx', 'cx', 'dx', 'si', 'di', 'bp']
REG8 = ['al', 'ah', 'bl', 'bh', 'cl', 'ch', 'dl', 'dh']
REG32 = ['eax', 'ebx', 'ecx', 'edx', 'esi', 'edi']
REGS = REG16 * 4 + REG8 * 2 + REG32
BASES = ['bx', 'si', 'di', 'bp', 'bx+si', 'bx+di', 'bp+si', 'bp+di']
SIZES = ['', '', 'byte ', 'word ', 'dword ']
OPS2 = ['mov'] * 8 + ['add', 'sub', 'cmp', 'cmp', 'and', 'or', 'xor', 'test', 'adc', 'sbb', 'xchg']
OPS1 = ['push', 'pop', 'inc', 'dec', 'neg', 'not', 'mul', 'div', 'push', 'pop']
OPS0 = ['nop', 'cld', 'std', 'cli', 'sti', 'pushf', 'popf', 'lodsb', 'stosb', 'movsw', 'cbw', 'cwd',
        'rep movsb', 'rep stosw', 'clc', 'stc']
SHIFTS = ['shl', 'shr', 'sar', 'rol', 'ror', 'rcl']
JUMPS = ['jmp', 'je', 'jne', 'jz', 'jnz', 'jc', 'jnc', 'ja', 'jb', 'jae', 'jbe', 'jg', 'jl', 'jge', 'jle',
         'loop']
CONDS = ['z', 'nz', 'c', 'nc', 'e', 'ne', 'a', 'b', 'g', 'l', 's', 'ns']
WORDS = ['buffer', 'count', 'next', 'entry', 'block', 'table', 'index', 'pointer', 'offset', 'value', 'flag',
         'state', 'port', 'timer', 'screen', 'line', 'char', 'key', 'sector', 'track', 'head', 'mode', 'page',
         'segment', 'stack', 'frame', 'result', 'carry', 'loop', 'word', 'byte', 'length', 'source', 'target',
         'the', 'a', 'for', 'to', 'from', 'of', 'and', 'if', 'not', 'we', 'this', 'now', 'again', 'first',
         'last', 'low', 'high', 'save', 'restore', 'check', 'clear', 'set', 'load', 'store', 'copy', 'skip',
         'wait', 'read', 'write', 'send', 'done', 'error', 'retry', 'keep', 'here', 'free', 'used']
VERBS = ['copy', 'fill', 'scan', 'read', 'write', 'init', 'reset', 'print', 'parse', 'sort', 'find', 'draw',
         'poll', 'wait', 'send', 'recv', 'hash', 'load', 'save', 'check']
NOUNS = ['block', 'line', 'char', 'sector', 'table', 'buffer', 'key', 'screen', 'port', 'timer', 'list',
         'entry', 'string', 'number', 'word', 'page', 'cursor', 'queue', 'record', 'header']
TEXTS = ['Press any key', 'Disk error', 'Out of memory', 'Ready', 'File not found', 'Bad command',
         'Insert disk and press return', 'Checksum mismatch', 'Loading', 'Done']
INDENTS = ['\t', '\t', '        ', '        ', '    ', '\t\t', '  ']


class Plain:
    """Lines of realistic assembly text: (indent, code, remark)."""

    def __init__(self, rng, apostrophes=True):
        self.r = rng
        self.routine_no = 0
        self.local_no = 0
        self.apostrophes = apostrophes

    def remark(self):
        r = self.r
        n = r.randint(2, 7)
        words = [r.choice(WORDS) for _ in range(n)]
        if self.apostrophes and r.random() < 0.05:
            words.insert(r.randrange(len(words) + 1), "don't")
        return ' '.join(words)

    def imm(self):
        r = self.r
        k = r.random()
        if k < 0.4:
            return str(r.randint(0, 300))
        if k < 0.8:
            return '0x%X' % r.randint(0, 0xFFFF)
        if k < 0.9:
            return '0%Xh' % r.randint(0, 0xFFF)
        return "'%s'" % r.choice('ABCDEFGHXYZ0123456789') if self.apostrophes else str(r.randint(0, 9))

    def mem(self):
        r = self.r
        k = r.random()
        base = r.choice(BASES)
        if k < 0.4:
            return '%s[%s]' % (r.choice(SIZES), base)
        if k < 0.8:
            return '%s[%s%s%d]' % (r.choice(SIZES), base, r.choice('+-+'), r.randint(1, 64))
        return '[%s_%s+%d]' % (r.choice(NOUNS), r.choice(WORDS), 2 * r.randint(0, 40))

    def sep(self):
        return ', ' if self.r.random() < 0.85 else ','

    def mnem(self, op):
        # Mnemonic padded into a column, or followed by a tab or one blank.
        k = self.r.random()
        if k < 0.5:
            return op.ljust(8) if len(op) < 8 else op + ' '
        if k < 0.8:
            return op + '\t'
        return op + ' '

    def instr(self):
        """One instruction without its indent."""
        r = self.r
        k = r.random()
        if k < 0.45:
            op = r.choice(OPS2)
            d = r.choice(REGS)
            s = r.random()
            if s < 0.35:
                src = r.choice(REGS)
            elif s < 0.7:
                src = self.imm()
            else:
                src = self.mem()
            if r.random() < 0.25 and not src.startswith(('[', 'b', 'w', 'd')):
                return self.mnem(op) + self.mem() + self.sep() + src
            return self.mnem(op) + d + self.sep() + src
        if k < 0.6:
            return self.mnem(r.choice(OPS1)) + (r.choice(REGS) if r.random() < 0.8 else self.mem())
        if k < 0.68:
            return self.mnem(r.choice(SHIFTS)) + r.choice(REGS) + self.sep() + r.choice(['1', 'cl', str(r.randint(2, 7))])
        if k < 0.76:
            return r.choice(OPS0)
        if k < 0.9:
            return self.mnem(r.choice(JUMPS)) + '.l%d_%d' % (self.routine_no, r.randint(1, 6))
        if k < 0.95:
            return self.mnem('call') + '%s_%s_%d' % (r.choice(VERBS), r.choice(NOUNS), r.randint(1, self.routine_no + 1))
        return self.mnem('lea') + r.choice(REG16) + self.sep() + self.mem()

    def routine(self, body, end=None):
        """Yields the lines of one routine; body() gives one body line each
        time, end() the lines before its epilogue."""
        r = self.r
        self.routine_no += 1
        n = self.routine_no
        name = '%s_%s_%d' % (r.choice(VERBS), r.choice(NOUNS), n)
        ind = r.choice(INDENTS)
        if r.random() < 0.5:
            yield ('', '', '-' * 60)
            yield ('', '', '%s: %s' % (name, self.remark()))
            yield ('', '', '-' * 60)
        yield ('', name + ':', None)
        yield (ind, self.mnem('push') + 'bp', None)
        yield (ind, self.mnem('mov') + 'bp' + self.sep() + 'sp', None)
        for blk in range(r.randint(1, 6)):
            if r.random() < 0.7:
                yield ('', '.l%d_%d:' % (n, blk + 1), None)
            for _ in range(r.randint(2, 12)):
                x = r.random()
                if x < 0.04:
                    yield ('', '', None)
                elif x < 0.08:
                    yield (ind, '', self.remark())
                else:
                    yield body(ind)
        if end:
            yield from end(ind)
        yield (ind, self.mnem('pop') + 'bp', None)
        yield (ind, 'ret', 'end of ' + name if r.random() < 0.3 else None)
        yield ('', '', None)

    def body_line(self, ind):
        code = self.instr()
        return (ind, code, self.remark() if self.r.random() < 0.3 else None)

    def data(self):
        """Yields a block of data definitions."""
        r = self.r
        self.routine_no += 1
        n = self.routine_no
        k = r.random()
        if k < 0.4:
            text = r.choice(TEXTS)
            yield ('', 'msg_%d%sdb%s"%s", 0' % (n, r.choice(['\t', ' ', '    ']), r.choice(['\t', ' ']), text),
                   self.remark() if r.random() < 0.3 else None)
        else:
            yield ('', '%s_%s_%d:' % (r.choice(NOUNS), r.choice(WORDS), n), None)
            op = r.choice(['db', 'dw', 'dw', 'dd'])
            for _ in range(r.randint(1, 8)):
                vals = [('0x%02X' if op == 'db' else '0x%04X') % r.randint(0, 0xFF if op == 'db' else 0xFFFF)
                        for _ in range(r.randint(4, 12))]
                yield ('\t', self.mnem(op) + ', '.join(vals), None)
        yield ('', '', None)

    def section(self):
        r = self.r
        yield ('', r.choice(['section .text', 'section .data', '.code', '.data', 'align 16', 'align 4']), None)


def with_remark(ind, code, remark, mark=';'):
    if remark is None:
        return ind + code
    if code:
        col = len((ind + code).expandtabs(8))
        if col & 1:
            # Odd columns are padded with tabs, even ones with blanks.
            pad = '\t' * max(1, (40 - col + 7) // 8)
        else:
            pad = ' ' * max(1, 40 - col)
        return ind + code + pad + mark + ' ' + remark
    return ind + mark + ' ' + remark


def gen_plain(rng, size, out, expected):
    p = Plain(rng)
    while out.size < size:
        x = rng.random()
        if x < 0.15:
            lines = p.data()
        elif x < 0.18:
            lines = p.section()
        else:
            lines = p.routine(p.body_line)
        for ind, code, remark in lines:
            out.line(with_remark(ind, code, remark))
            expected.line(code)


# ---------------------------------------------------------------------------
# Macros

OBJ_PREFIX = ['UART', 'PIC', 'PIT', 'DMA', 'VGA', 'KBD', 'FDC', 'HDC', 'RTC', 'NET', 'SND', 'MEM', 'BUF', 'STK',
              'TMR', 'IRQ', 'GFX', 'CON']
OBJ_WORD = ['BASE', 'CTRL', 'STAT', 'DATA', 'MASK', 'SIZE', 'LIMIT', 'COUNT', 'OFFS', 'SHIFT', 'FLAG', 'MODE',
            'PORT', 'ADDR', 'LEN', 'ID', 'RATE', 'BITS']
FN_VERB = ['LOAD', 'STORE', 'MOVE', 'ADDTO', 'SUBFROM', 'COMPARE', 'TESTB', 'SAVE', 'REST', 'CLEAR', 'SHIFT',
           'INDEX', 'FETCH', 'PUT', 'SCALE', 'PICK']

# Formal names are upper-and-lower case so that no other word of a body
# ends in one of them.
FORMALS = ['Pa', 'Pb', 'Pc', 'Pd']

# Bodies of instruction macros: %1..%4 are the parameters, %o a numeric
# object macro.
FN_TEMPLATES = {
    1: ['push %1', 'pop %1', 'xor %1, %1', 'shl %1, 1', 'inc %1', 'neg %1', 'mov ax, %1', 'and %1, %o',
        'mov %1, %o', 'cmp %1, %o', 'or %1, %o', 'test %1, %o'],
    2: ['mov %1, %2', 'add %1, %2', 'sub %1, %2', 'cmp %1, %2', 'test %1, %2', 'xchg %1, %2', 'lea %1, [%2]',
        'mov %1, [%2+%o]', 'mov [%2+%o], %1', 'and %1, %2'],
    3: ['lea %1, [%2+%3]', 'imul %1, %2, %3', 'mov %1, [%2+%3*2]', 'mov %1, [%2+%3+%o]', 'shld %1, %2, %3'],
    4: ['mov %1, [%2+%3*%4]', 'lea %1, [%2+%3*%4+%o]', 'mov [%1+%2*%3+%o], %4'],
}


class MacroSet:
    def __init__(self, rng):
        r = self.r = rng
        self.flags_on = ['FEAT_FPU', 'FEAT_DMA', 'FEAT_UART', 'CFG_FAST', 'CFG_LARGE']
        self.flags_off = ['FEAT_USB', 'FEAT_NET', 'CFG_DEBUG', 'CFG_SLOW', 'CFG_TINY']
        self.obj = []     # (name, body as written, expansion, kind)
        kinds = ['num'] * 14 + ['reg'] * 3 + ['expr'] * 4 + ['mem'] * 2 + ['insn'] * 1 + ['str'] * 1
        for i in range(250):
            name = '%s_%s_%d' % (r.choice(OBJ_PREFIX), r.choice(OBJ_WORD), i)
            kind = r.choice(kinds) if i >= 10 else 'num'
            if kind == 'num':
                k = r.random()
                body = (str(r.randint(0, 9999)) if k < 0.3 else
                        '0x%X' % r.randint(0, 0xFFFF) if k < 0.85 else '0%Xh' % r.randint(0, 0xFFF))
                exp = body
            elif kind == 'reg':
                body = exp = r.choice(REG16)
            elif kind == 'expr':
                nums = [o for o in self.obj if o[3] in ('num', 'expr')]
                a = r.choice(nums)
                op = r.choice(['+', '*', '+', '-'])
                c = str(r.randint(1, 64)) if r.random() < 0.5 else '0x%X' % r.randint(1, 0xFF)
                body = '(%s%s%s)' % (a[0], op, c)
                exp = '(%s%s%s)' % (a[2], op, c)
                kind = 'num'
            elif kind == 'mem':
                body = exp = '%s[%s%s%d]' % (r.choice(['word ', 'byte ', '']), r.choice(BASES), r.choice('+-'),
                                             r.randint(1, 32))
            elif kind == 'insn':
                body = exp = r.choice(['pushf', 'popf', 'cli', 'sti', 'xor ax, ax', 'cld', 'nop', 'push ds',
                                       'pop es', 'int 21h', 'int 10h', 'iret'])
            else:
                body = exp = '"%s"' % r.choice(TEXTS)
            self.obj.append((name, body, exp, kind))
        self.nums = [o for o in self.obj if o[3] == 'num']
        self.regs = [o for o in self.obj if o[3] == 'reg']
        self.mems = [o for o in self.obj if o[3] == 'mem']
        self.insns = [o for o in self.obj if o[3] == 'insn']
        self.strs = [o for o in self.obj if o[3] == 'str']

        self.fn = []      # (name, n, body as written, expansion template with %1..%n)
        for i in range(40):
            n = r.choice([1, 1, 2, 2, 2, 2, 3, 3, 4, 4])
            name = '%s%d_%d' % (r.choice(FN_VERB), n, i)
            earlier = [f for f in self.fn if f[1] == n]
            if earlier and r.random() < 0.25:
                # A macro made of an earlier one, its parameters in another order.
                f = r.choice(earlier)
                order = list(range(1, n + 1))
                r.shuffle(order)
                body = '%s(%s)' % (f[0], ', '.join(FORMALS[k - 1] for k in order))
                exp = f[3]
                for k in range(n, 0, -1):
                    exp = exp.replace('%%%d' % k, '%%t%d' % order[k - 1])
                exp = exp.replace('%t', '%')
            else:
                t = r.choice(FN_TEMPLATES[n])
                body = exp = t
                if '%o' in t:
                    o = r.choice(self.nums)
                    body = body.replace('%o', o[0])
                    exp = exp.replace('%o', o[2])
                for k in range(1, n + 1):
                    body = body.replace('%%%d' % k, FORMALS[k - 1])
            self.fn.append((name, n, body, exp))

    def header(self, s, cpp, m4):
        s.line('; mekro benchmark: macros workload')
        cpp.line('// mekro benchmark: macros workload')
        m4.line('m4_changequote({{,}})m4_dnl')
        m4.line('m4_changecom({{;}})m4_dnl')
        m4.line('; mekro benchmark: macros workload')
        for f in self.flags_on:
            s.line('#define %s' % f)
            cpp.line('#define %s' % f)
            m4.line('m4_define({{%s}})m4_dnl' % f)
        for name, body, _, _ in self.obj:
            s.line('#define %s %s' % (name, body))
            cpp.line('#define %s %s' % (name, body))
            m4.line('m4_define({{%s}}, {{%s}})m4_dnl' % (name, body))
        for name, n, body, _ in self.fn:
            formals = ','.join(FORMALS[:n])
            s.line('#define %s(%s) %s' % (name, formals, body))
            cpp.line('#define %s(%s) %s' % (name, formals, body))
            m4body = body
            for k in range(1, n + 1):
                m4body = m4body.replace(FORMALS[k - 1], '$%d' % k)
            m4.line('m4_define({{%s}}, {{%s}})m4_dnl' % (name, m4body))

    def arg(self, kind):
        r = self.r
        if kind == 'r' or r.random() < 0.6:
            return r.choice(REG16 + REG32)
        return str(r.randint(0, 255)) if r.random() < 0.5 else '0x%X' % r.randint(0, 0xFFFF)

    def line(self, p):
        """One instruction that uses macros: (code, expansion)."""
        r = self.r
        k = r.random()
        if k < 0.35:
            op = r.choice(OPS2)
            o = r.choice(self.nums)
            d = r.choice(REGS)
            return p.mnem(op) + d + ', ' + o[0], p.mnem(op) + d + ', ' + o[2]
        if k < 0.45:
            op = r.choice(OPS2)
            o = r.choice(self.nums)
            base = r.choice(BASES)
            reg = r.choice(REG16)
            return ('%s[%s+%s], %s' % (p.mnem(op), base, o[0], reg), '%s[%s+%s], %s' % (p.mnem(op), base, o[2], reg))
        if k < 0.55:
            a, b = r.choice(self.regs), r.choice(self.nums)
            op = r.choice(OPS2)
            return p.mnem(op) + a[0] + ', ' + b[0], p.mnem(op) + a[2] + ', ' + b[2]
        if k < 0.6:
            a = r.choice(self.mems)
            reg = r.choice(REG16)
            return p.mnem('mov') + reg + ', ' + a[0], p.mnem('mov') + reg + ', ' + a[2]
        if k < 0.63:
            a = r.choice(self.insns)
            return a[0], a[2]
        if k < 0.64:
            a = r.choice(self.strs)
            return p.mnem('db') + a[0] + ', 0', p.mnem('db') + a[2] + ', 0'
        if k < 0.9:
            name, n, _, exp = r.choice(self.fn)
            args = [self.arg('r' if i == 0 else 'a') for i in range(n)]
            for i in range(n, 0, -1):
                exp = exp.replace('%%%d' % i, args[i - 1])
            return '%s(%s)' % (name, ', '.join(args)), exp
        # Two macros in one line.
        a, b = r.choice(self.nums), r.choice(self.nums)
        reg = r.choice(REG16)
        return ('%s%s, (%s+%s)' % (p.mnem('mov'), reg, a[0], b[0]), '%s%s, (%s+%s)' % (p.mnem('mov'), reg, a[2], b[2]))


class Cond:
    """A condition over the flags, written for mekro, cpp and m4."""

    def __init__(self, rng, ms):
        r = rng
        on, off = ms.flags_on, ms.flags_off
        anyf = on + off
        k = r.random()
        if k < 0.4:
            a = r.choice(anyf)
            self.value = a in on
            self.mekro = '#ifdef %s' % a
            self.cpp = '#ifdef %s' % a
            self.m4 = 'm4_ifdef({{%s}}, {{' % a
        elif k < 0.6:
            a = r.choice(anyf)
            self.value = a not in on
            self.mekro = '#ifndef %s' % a
            self.cpp = '#ifndef %s' % a
            self.m4 = 'm4_ifelse(m4_ifdef({{%s}}, 0, 1), 1, {{' % a
        elif k < 0.8:
            a, b = r.choice(anyf), r.choice(anyf)
            self.value = a in on and b not in on
            self.mekro = '#if %s & !%s' % (a, b)
            self.cpp = '#if defined(%s) && !defined(%s)' % (a, b)
            self.m4 = 'm4_ifelse(m4_eval(m4_ifdef({{%s}}, 1, 0) && !m4_ifdef({{%s}}, 1, 0)), 1, {{' % (a, b)
        else:
            a, b = r.choice(anyf), r.choice(anyf)
            self.value = a in on or b in on
            self.mekro = '#if %s | %s' % (a, b)
            self.cpp = '#if defined(%s) || defined(%s)' % (a, b)
            self.m4 = 'm4_ifelse(m4_eval(m4_ifdef({{%s}}, 1, 0) || m4_ifdef({{%s}}, 1, 0)), 1, {{' % (a, b)


def gen_macros(rng, size, s, cpp, m4, expected):
    ms = MacroSet(rng)
    ms.header(s, cpp, m4)
    p = Plain(rng, apostrophes=False)
    # Open conditional blocks: [cond, in else part].
    conds = []
    enabled = [True]

    def emit(ind, code, exp, remark):
        s.line(with_remark(ind, code, remark))
        cpp.line(with_remark(ind, code, remark, '//'))
        m4.line(with_remark(ind, code, remark))
        if enabled[-1]:
            expected.line(exp)

    def directive(mk, cp, m):
        s.line(mk)
        cpp.line(cp)
        m4.line(m)

    def open_block():
        c = Cond(rng, ms)
        conds.append([c, False])
        directive(c.mekro, c.cpp, c.m4)
        enabled.append(enabled[-1] and c.value)

    def else_block():
        c = conds[-1]
        c[1] = True
        directive('#else', '#else', '}}, {{')
        enabled[-1] = enabled[-2] and not c[0].value

    def close_block():
        conds.pop()
        directive('#endif', '#endif', '}})m4_dnl')
        enabled.pop()

    def body(ind):
        # Now and then a conditional block opens, turns to its #else or
        # closes around the lines of a routine.
        x = rng.random()
        if x < 0.02 and len(conds) < 3:
            open_block()
        elif x < 0.03 and conds and not conds[-1][1]:
            else_block()
        elif x < 0.05 and conds:
            close_block()
        if rng.random() < 0.75:
            code, exp = ms.line(p)
        else:
            code = exp = p.instr()
        return (ind, code, exp, p.remark() if rng.random() < 0.25 else None)

    while s.size < size:
        for t in p.routine(body):
            if len(t) == 3:
                ind, code, remark = t
                emit(ind, code, code, remark)
            else:
                emit(*t)
        while conds:
            close_block()


# ---------------------------------------------------------------------------
# Labels

LABEL_MACROS_MEKRO = """\
; mekro benchmark: labels workload
#begindef LOOP_BEGIN(Pa,Pb)
        %%next,push%%
        mov     Pa, Pb          ; the loop count
%%ptop%%:
#enddef
#begindef LOOP_END(Pa)
        dec     Pa
        jnz     %%ptop%%
        %%pop%%
#enddef
#begindef SKIP_IF(Pa,Pb)
        %%next,push%%
        jPa     %%ptop%%
        Pb
%%ptop%%:
        %%pop%%
#enddef
#begindef CLAMP(Pa,Pb,Pc)
        %%next,push,next,push%%
        cmp     Pa, Pb
        jge     %%plast%%
        mov     Pa, Pb
        jmp     %%ptop%%
%%plast%%:
        cmp     Pa, Pc
        jle     %%ptop%%
        mov     Pa, Pc
%%ptop%%:
        %%pop,pop%%
#enddef
#begindef RETRY(Pa)
%%next,pcur%%:
        call    Pa
        jc      %%pcur%%
#enddef
#begindef PROC(Pa)
Pa:
        push    bp
        mov     bp, sp
#enddef
#begindef ENDP
        mov     sp, bp
        pop     bp
        ret
#enddef
"""

LABEL_MACROS_M4 = """\
m4_changequote({{,}})m4_dnl
m4_changecom({{;}})m4_dnl
; mekro benchmark: labels workload
m4_define({{CNT}}, 0)m4_dnl
m4_define({{NEWLABEL}}, {{m4_define({{CNT}}, m4_incr(CNT))}})m4_dnl
m4_define({{LOOP_BEGIN}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
        mov     $1, $2          ; the loop count
TOP:}})m4_dnl
m4_define({{LOOP_END}}, {{        dec     $1
        jnz     TOP{{}}m4_popdef({{TOP}})}})m4_dnl
m4_define({{SKIP_IF}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
        j$1     TOP
        $2
TOP:m4_popdef({{TOP}})}})m4_dnl
m4_define({{CLAMP}}, {{NEWLABEL{{}}m4_pushdef({{LA}}, {{__}}CNT)NEWLABEL{{}}m4_pushdef({{LB}}, {{__}}CNT)m4_dnl
        cmp     $1, $2
        jge     LA
        mov     $1, $2
        jmp     LB
LA:
        cmp     $1, $3
        jle     LB
        mov     $1, $3
LB:m4_popdef({{LB}})m4_popdef({{LA}})}})m4_dnl
m4_define({{RETRY}}, {{NEWLABEL{{}}__{{}}CNT:
        call    $1
        jc      __{{}}CNT}})m4_dnl
m4_define({{PROC}}, {{$1:
        push    bp
        mov     bp, sp}})m4_dnl
m4_define({{ENDP}}, {{        mov     sp, bp
        pop     bp
        ret}})m4_dnl
"""


def gen_labels(rng, size, s, m4, expected):
    for line in LABEL_MACROS_MEKRO.splitlines():
        s.line(line)
    for line in LABEL_MACROS_M4.splitlines():
        m4.line(line)
    p = Plain(rng, apostrophes=False)
    counter = 0
    stack = []      # label numbers of the open loops and groups
    loops = []      # registers of the open loops

    def emit(ind, code, remark, exp):
        s.line(with_remark(ind, code, remark))
        m4.line(with_remark(ind, code, remark))
        for e in exp:
            expected.line(e)

    def call(ind):
        nonlocal counter
        r = rng
        k = r.random()
        remark = p.remark() if r.random() < 0.2 else None
        if k < 0.22 and len(loops) < 4:
            reg = r.choice(['cx', 'dx', 'si', 'di', 'bx'])
            n = str(r.randint(2, 200))
            counter += 1
            stack.append(counter)
            loops.append(reg)
            return (ind, 'LOOP_BEGIN(%s, %s)' % (reg, n), remark, ['mov %s, %s' % (reg, n), '__%d:' % counter])
        if k < 0.44 and loops:
            reg = loops.pop()
            top = stack.pop()
            return (ind, 'LOOP_END(%s)' % reg, remark, ['dec %s' % reg, 'jnz __%d' % top])
        if k < 0.65:
            cc = r.choice(CONDS)
            insn = '%s %s' % (r.choice(OPS1), r.choice(REG16))
            counter += 1
            return (ind, 'SKIP_IF(%s, %s)' % (cc, insn), remark, ['j%s __%d' % (cc, counter), insn, '__%d:' % counter])
        if k < 0.85:
            reg = r.choice(REG16)
            lo, hi = str(r.randint(0, 50)), str(r.randint(51, 999))
            a, b = counter + 1, counter + 2
            counter += 2
            return (ind, 'CLAMP(%s, %s, %s)' % (reg, lo, hi), remark,
                    ['cmp %s, %s' % (reg, lo), 'jge __%d' % a, 'mov %s, %s' % (reg, lo), 'jmp __%d' % b, '__%d:' % a,
                     'cmp %s, %s' % (reg, hi), 'jle __%d' % b, 'mov %s, %s' % (reg, hi), '__%d:' % b])
        fn = '%s_%s_%d' % (r.choice(VERBS), r.choice(NOUNS), r.randint(1, p.routine_no + 1))
        counter += 1
        return (ind, 'RETRY(%s)' % fn, remark, ['__%d:' % counter, 'call %s' % fn, 'jc __%d' % counter])

    def close_loops(ind):
        while loops:
            reg, top = loops.pop(), stack.pop()
            yield (ind, 'LOOP_END(%s)' % reg, None, ['dec %s' % reg, 'jnz __%d' % top])

    def body(ind):
        if rng.random() < 0.45:
            return call(ind)
        code = p.instr()
        return (ind, code, p.remark() if rng.random() < 0.25 else None, [code])

    while s.size < size:
        if rng.random() < 0.5:
            # A routine written with PROC and ENDP.
            p.routine_no += 1
            name = '%s_%s_%d' % (rng.choice(VERBS), rng.choice(NOUNS), p.routine_no)
            ind = rng.choice(INDENTS)
            emit('', 'PROC(%s)' % name, None, [name + ':', 'push bp', 'mov bp, sp'])
            for _ in range(rng.randint(4, 40)):
                emit(*body(ind))
            for t in close_loops(ind):
                emit(*t)
            emit('', 'ENDP', None, ['mov sp, bp', 'pop bp', 'ret'])
            emit('', '', None, [])
        else:
            for t in p.routine(body, close_loops):
                if len(t) == 3:
                    ind, code, remark = t
                    emit(ind, code, remark, [code])
                else:
                    emit(*t)


# ---------------------------------------------------------------------------
# Colliding names

def colliding_name(i):
    """The i-th name of 20 bytes that begins with 'COLLIDE_' and ends with
    '_NAMEEND': all share length and their first and last eight bytes."""
    mid = ''
    for _ in range(4):
        i, d = divmod(i, 26)
        mid += chr(ord('a') + d)
    return 'COLLIDE_' + mid + '_NAMEEND'


def gen_names(rng, size, s, expected, defined):
    """Text whose words are names of that shape; `defined` of them are
    defined as macros but never used, one more (the last) is defined and
    used now and then. With defined=0 and defined=299 the text and the
    output are the same."""
    s.line('; mekro benchmark: names workload, %d colliding macros and one used' % (defined + 1))
    for i in range(defined):
        s.line('#define %s %d' % (colliding_name(i), i))
    used = colliding_name(299)
    s.line('#define %s $ea' % used)
    # The words of the text: names of the same shape that are no macro
    # (from 300 on), and the one macro.
    words = [colliding_name(300 + i) for i in range(400)]
    ops = ['lda', 'sta', 'ldx', 'stx', 'cmp', 'adc', 'inc', 'jsr']
    forms = ['%s', '%s,x', '%s+1', '#<%s', '#>%s']
    # The text has the same size whatever the number of definitions.
    size += s.size
    while s.size < size:
        op = rng.choice(ops)
        if rng.random() < 0.1:
            w, e = used, '$ea'
        else:
            w = e = rng.choice(words)
        form = rng.choice(forms)
        code, exp = '%s\t%s' % (op, form % w), '%s %s' % (op, form % e)
        if rng.random() < 0.3:
            v = rng.choice(words)
            code += ', ' + v
            exp += ', ' + v
        if rng.random() < 0.2:
            s.line('\t%s\t; %s' % (code, rng.choice(words).lower()))
        else:
            s.line('\t' + code)
        expected.line(exp)


# ---------------------------------------------------------------------------
# Long and short lines

def data_line(rng, length):
    """A .byte line of exactly `length` bytes; one value in 400 (about one
    in 2000 bytes) is the macro FILL, so most short lines hold no call."""
    code = '\t.byte $%02x' % rng.randint(0, 255)
    while len(code) + 6 <= length - 5:
        code += ', FILL' if rng.random() < 0.0025 else ', $%02x' % rng.randint(0, 255)
    room = length - len(code)
    if room:
        code += ', $' + ('%02x' % rng.randint(0, 255)).rjust(room - 3, '0')
    assert len(code) == length, (len(code), length)
    return code


def gen_lines(rng, size, s, expected, length):
    s.line('; mekro benchmark: lines of %d bytes, one macro' % length)
    s.line('#define FILL $ea')
    while s.size < size:
        code = data_line(rng, length)
        s.line(code)
        expected.line(code.replace('FILL', '$ea'))


# ---------------------------------------------------------------------------


def main(argv):
    ap = argparse.ArgumentParser(description='Writes the inputs of the mekro benchmark.')
    ap.add_argument('--normalise', nargs=2, metavar=('IN', 'OUT'), help='write IN in normal form to OUT')
    ap.add_argument('--workloads', default=','.join(WORKLOADS), help='comma-separated list (default: all)')
    ap.add_argument('--seed', type=int, default=1, help='random seed (default 1)')
    ap.add_argument('--expected', action='store_true', help='also write <workload>.expected')
    ap.add_argument('size', nargs='?', type=float, help='size of each mekro input in MB (10^6 bytes)')
    ap.add_argument('outdir', nargs='?', help='folder for the files (made if missing)')
    a = ap.parse_args(argv)
    if a.normalise:
        normalise_file(*a.normalise)
        return 0
    if a.size is None or a.outdir is None or a.size <= 0:
        ap.error('SIZE_MB and OUTDIR are needed')
    os.makedirs(a.outdir, exist_ok=True)
    size = int(a.size * 1e6)
    wanted = [w for w in a.workloads.split(',') if w]
    for w in wanted:
        if w not in WORKLOADS:
            ap.error('unknown workload: ' + w)

    def path(name):
        return os.path.join(a.outdir, name)

    for w in wanted:
        # Each workload has its own generator, so that one can be made
        # without the others and still come out the same.
        rng = random.Random('%d/%s' % (a.seed, w))
        exp = Expected(path(w + '.expected') if a.expected else None)
        streams = []
        if w in ('names300', 'names1'):
            # Both have the same text.
            rng = random.Random('%d/names' % a.seed)
            s = Stream(path(w + '.asm'))
            gen_names(rng, size, s, exp, 299 if w == 'names300' else 0)
            streams = [s]
        elif w in ('lines498', 'lines63'):
            s = Stream(path(w + '.asm'))
            gen_lines(rng, size, s, exp, int(w[5:]))
            streams = [s]
        elif w == 'project':
            gen_project(rng, size, path('project'), exp)
        elif w == 'perfile':
            gen_perfile(rng, size, path('perfile'), exp)
        elif w == 'plain':
            s = Stream(path('plain.asm'))
            gen_plain(rng, size, s, exp)
            streams = [s]
        elif w == 'macros':
            s, cpp, m4 = Stream(path('macros.asm')), Stream(path('macros.S')), Stream(path('macros.m4'))
            gen_macros(rng, size, s, cpp, m4, exp)
            streams = [s, cpp, m4]
        elif w == 'labels':
            s, m4 = Stream(path('labels.asm')), Stream(path('labels.m4'))
            gen_labels(rng, size, s, m4, exp)
            streams = [s, m4]
        for st in streams:
            st.close()
        exp.close()
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
