"""The project workload of mekro's benchmark: a 6502 program of many files.

A main file includes about a hundred modules; each module includes the
headers of the parts of the program it uses, and the headers include the
common ones, four levels deep, every header behind an include guard
(#ifndef X_INC / #define X_INC / #endif). The headers define constants,
single-line macros with parameters and multi-line macros that make unique
labels; the modules define constants of their own, use them and #undef them
at their end, and hold #ifdef, #ifndef and #else blocks and ';' remarks.

The same program is written three times, in folders of the same layout:

    mekro/main.asm   mekro input; #include "inc/x.inc" names are relative
                     to the folder mekro runs in
    cpp/main.S       GNU cpp -P -I. (// remarks; a multi-line macro is one
                     #define whose lines are joined by @NL@, and its labels
                     are given as arguments, since cpp has no counter)
    m4/main.m4       GNU m4 -P (quotes {{ }}, ';' comments, a label counter
                     with m4_pushdef; the guard stands at each include site)

project.expected is the output of all three in normal form.

The per-file workload (gen_perfile) is a project of the same kind with more
and smaller modules and no main file, run the way make runs an assembler:
one process for each module, the build flags given on the command line.
Only the mekro form is written, with files.txt (the modules, in order) and
flags.txt (the options that define the flags); its expected text is the
output of every module run alone, in that order.
"""

import os

# Parts of the program: each has a header inc/<part>.inc and some modules.
PARTS = ['video', 'sprite', 'sound', 'music', 'sfx', 'joy', 'keys', 'disk', 'tape', 'serial', 'math', 'text',
         'font', 'menu', 'game', 'level', 'enemy', 'player', 'score', 'timer', 'irq', 'memory']
MODULES = 110

FLAGS_ON = ['TARGET_C64', 'USE_SOUND', 'USE_JOY', 'FAST_IRQ']
FLAGS_OFF = ['TARGET_VIC20', 'DEBUG', 'USE_REU', 'USE_TAPE']

HW = [('VIC_CTRL1', '$d011'), ('VIC_RASTER', '$d012'), ('VIC_SPREN', '$d015'), ('VIC_CTRL2', '$d016'),
      ('VIC_MEM', '$d018'), ('VIC_IRQ', '$d019'), ('VIC_IRQEN', '$d01a'), ('VIC_BORDER', '$d020'),
      ('VIC_BG0', '$d021'), ('VIC_BG1', '$d022'), ('SID_V1FREQ', '$d400'), ('SID_V1CTRL', '$d404'),
      ('SID_V1AD', '$d405'), ('SID_V1SR', '$d406'), ('SID_VOL', '$d418'), ('CIA1_PRA', '$dc00'),
      ('CIA1_PRB', '$dc01'), ('CIA1_DDRA', '$dc02'), ('CIA1_TALO', '$dc04'), ('CIA1_TAHI', '$dc05'),
      ('CIA1_ICR', '$dc0d'), ('CIA1_CRA', '$dc0e'), ('CIA2_PRA', '$dd00'), ('CIA2_ICR', '$dd0d'),
      ('CPU_PORT', '$01'), ('KERNAL_CHROUT', '$ffd2'), ('KERNAL_GETIN', '$ffe4'), ('IRQ_VECTOR', '$0314')]
ZP = [('ZP_PTR1', '$fb'), ('ZP_PTR2', '$fd'), ('ZP_TMP1', '$02'), ('ZP_TMP2', '$03'), ('ZP_CNT', '$04'),
      ('ZP_IDX', '$05'), ('ZP_SRC', '$06'), ('ZP_DST', '$08'), ('ZP_LEN', '$0a'), ('ZP_FLAGS', '$0c'),
      ('ZP_FRAME', '$0d'), ('ZP_RND', '$0e'), ('ZP_ARG0', '$10'), ('ZP_ARG1', '$11'), ('ZP_RET', '$12')]
# Constants that differ by target: (name, value on TARGET_C64, value otherwise).
TARGET = [('SCREEN', '$0400', '$1e00'), ('COLOR_RAM', '$d800', '$9600'), ('SCREEN_COLS', '40', '22'),
          ('SCREEN_ROWS', '25', '23'), ('RAM_TOP', '$a000', '$2000')]
CONFIG = [('MAX_SPRITES', '8'), ('MAX_ENEMIES', '12'), ('FRAME_RATE', '50'), ('STACK_GUARD', '$0140'),
          ('BUF_SIZE', '64'), ('NAME_LEN', '16')]
WORDS = ['BASE', 'CTRL', 'STAT', 'DATA', 'MASK', 'SIZE', 'COUNT', 'OFFS', 'SHIFT', 'FLAG', 'MODE', 'PORT',
         'ADDR', 'LEN', 'RATE', 'BITS', 'TABLE', 'INDEX', 'STEP', 'LIMIT']
LOCALS = ['M_BUF', 'M_LEN', 'M_PTR', 'M_FLAG', 'M_STEP', 'M_TABLE']
VERBS = ['init', 'reset', 'update', 'draw', 'clear', 'copy', 'fill', 'scan', 'read', 'write', 'poll', 'wait',
         'move', 'check', 'load', 'save', 'next', 'find', 'set', 'get']
NOUNS = ['row', 'col', 'frame', 'list', 'entry', 'block', 'buffer', 'table', 'state', 'flags', 'count', 'char',
         'line', 'page', 'slot', 'queue', 'ptr', 'value']
REMARK_WORDS = ['the', 'a', 'next', 'row', 'column', 'byte', 'pointer', 'count', 'set', 'clear', 'wait', 'for',
                'raster', 'line', 'loop', 'until', 'done', 'carry', 'high', 'low', 'keep', 'save', 'restore',
                'index', 'table', 'frame', 'sprite', 'colour', 'screen', 'again', 'first', 'last', 'skip',
                'if', 'not', 'zero', 'page', 'flag', 'voice', 'timer', 'now', 'here', 'this', 'one']
TEXTS = ['press fire', 'game over', 'get ready', 'high score', 'loading', 'disk error', 'paused', 'level',
         'bonus', 'insert disk']
IMPLIED = ['inx', 'iny', 'dex', 'dey', 'tax', 'tay', 'txa', 'tya', 'clc', 'sec', 'cli', 'sei', 'pha', 'pla',
           'php', 'plp', 'nop', 'asl', 'lsr']
LOADS = ['lda', 'lda', 'lda', 'ldx', 'ldy', 'sta', 'sta', 'sta', 'stx', 'sty', 'adc', 'sbc', 'and', 'ora', 'eor',
         'cmp', 'cpx', 'cpy', 'inc', 'dec', 'bit', 'asl', 'lsr', 'rol', 'ror']
BRANCHES = ['bne', 'beq', 'bcc', 'bcs', 'bpl', 'bmi']
INDENTS = ['\t', '\t', '\t', '        ', '    ']

# Multi-line macros, in the three forms, and their expansions. In the
# mekro form Pa..Pc are the parameters; the cpp form takes the label
# numbers as further parameters A and B.
ML_MEKRO = {
    'WAIT_RASTER': """\
#begindef WAIT_RASTER(Pa)
        %%next,push%%
%%ptop%%:
        lda     VIC_RASTER      ; the line we are on
        cmp     Pa
        bne     %%ptop%%
        %%pop%%
#enddef""",
    'FILL': """\
#begindef FILL(Pa,Pb,Pc)
        ldx     Pb
        lda     Pc
%%next,push,ptop%%:
        sta     Pa-1,x
        dex
        bne     %%ptop%%
        %%pop%%
#enddef""",
    'IF_ZERO': """\
#begindef IF_ZERO(Pa,Pb)
        %%next,push%%
        lda     Pa
        bne     %%ptop%%
        Pb
%%ptop%%:
        %%pop%%
#enddef""",
    'COPY16': """\
#begindef COPY16(Pa,Pb)
        lda     Pa
        sta     Pb
        lda     Pa+1
        sta     Pb+1
#enddef""",
    'CALL_RETRY': """\
#begindef CALL_RETRY(Pa)
%%next,pcur%%:
        jsr     Pa
        bcs     %%pcur%%
#enddef""",
    'CLAMP': """\
#begindef CLAMP(Pa,Pb,Pc)
        %%next,push,next,push%%
        lda     Pa
        cmp     Pb
        bcs     %%plast%%
        lda     Pb
        jmp     %%ptop%%
%%plast%%:
        cmp     Pc
        bcc     %%ptop%%
        lda     Pc
%%ptop%%:
        sta     Pa
        %%pop,pop%%
#enddef""",
    'LOOP_BEGIN': """\
#begindef LOOP_BEGIN(Pa)
        %%next,push%%
        ldy     Pa
%%ptop%%:
#enddef""",
    'LOOP_END': """\
#begindef LOOP_END
        dey
        bne     %%ptop%%
        %%pop%%
#enddef""",
}

ML_CPP = {
    'WAIT_RASTER': '#define WAIT_RASTER(Pa,A) __##A: @NL@ lda VIC_RASTER @NL@ cmp Pa @NL@ bne __##A',
    'FILL': '#define FILL(Pa,Pb,Pc,A) ldx Pb @NL@ lda Pc @NL@ __##A: @NL@ sta Pa-1,x @NL@ dex @NL@ bne __##A',
    'IF_ZERO': '#define IF_ZERO(Pa,Pb,A) lda Pa @NL@ bne __##A @NL@ Pb @NL@ __##A:',
    'COPY16': '#define COPY16(Pa,Pb) lda Pa @NL@ sta Pb @NL@ lda Pa+1 @NL@ sta Pb+1',
    'CALL_RETRY': '#define CALL_RETRY(Pa,A) __##A: @NL@ jsr Pa @NL@ bcs __##A',
    'CLAMP': '#define CLAMP(Pa,Pb,Pc,A,B) lda Pa @NL@ cmp Pb @NL@ bcs __##A @NL@ lda Pb @NL@ jmp __##B'
             ' @NL@ __##A: @NL@ cmp Pc @NL@ bcc __##B @NL@ lda Pc @NL@ __##B: @NL@ sta Pa',
    'LOOP_BEGIN': '#define LOOP_BEGIN(Pa,A) ldy Pa @NL@ __##A:',
    'LOOP_END': '#define LOOP_END(A) dey @NL@ bne __##A',
}

ML_M4 = """\
m4_define({{CNT}}, 0)m4_dnl
m4_define({{NEWLABEL}}, {{m4_define({{CNT}}, m4_incr(CNT))}})m4_dnl
m4_define({{WAIT_RASTER}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
TOP:
        lda     VIC_RASTER
        cmp     $1
        bne     TOP{{}}m4_popdef({{TOP}})}})m4_dnl
m4_define({{FILL}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
        ldx     $2
        lda     $3
TOP:
        sta     $1-1,x
        dex
        bne     TOP{{}}m4_popdef({{TOP}})}})m4_dnl
m4_define({{IF_ZERO}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
        lda     $1
        bne     TOP
        $2
TOP:m4_popdef({{TOP}})}})m4_dnl
m4_define({{COPY16}}, {{        lda     $1
        sta     $2
        lda     $1+1
        sta     $2+1}})m4_dnl
m4_define({{CALL_RETRY}}, {{NEWLABEL{{}}__{{}}CNT:
        jsr     $1
        bcs     __{{}}CNT}})m4_dnl
m4_define({{CLAMP}}, {{NEWLABEL{{}}m4_pushdef({{LA}}, {{__}}CNT)NEWLABEL{{}}m4_pushdef({{LB}}, {{__}}CNT)m4_dnl
        lda     $1
        cmp     $2
        bcs     LA
        lda     $2
        jmp     LB
LA:
        cmp     $3
        bcc     LB
        lda     $3
LB:
        sta     $1{{}}m4_popdef({{LB}})m4_popdef({{LA}})}})m4_dnl
m4_define({{LOOP_BEGIN}}, {{NEWLABEL{{}}m4_pushdef({{TOP}}, {{__}}CNT)m4_dnl
        ldy     $1
TOP:}})m4_dnl
m4_define({{LOOP_END}}, {{        dey
        bne     TOP{{}}m4_popdef({{TOP}})}})m4_dnl"""


def ml_expansion(name, args, a, b=None, vic_raster='$d012'):
    """The lines a call of a multi-line macro gives, with label numbers a and b."""
    la, lb = '__%d' % a, '__%d' % (b or 0)
    x = args + [''] * 3
    return {
        'WAIT_RASTER': [la + ':', 'lda ' + vic_raster, 'cmp ' + x[0], 'bne ' + la],
        'FILL': ['ldx ' + x[1], 'lda ' + x[2], la + ':', 'sta %s-1,x' % x[0], 'dex', 'bne ' + la],
        'IF_ZERO': ['lda ' + x[0], 'bne ' + la, x[1], la + ':'],
        'COPY16': ['lda ' + x[0], 'sta ' + x[1], 'lda %s+1' % x[0], 'sta %s+1' % x[1]],
        'CALL_RETRY': [la + ':', 'jsr ' + x[0], 'bcs ' + la],
        'CLAMP': ['lda ' + x[0], 'cmp ' + x[1], 'bcs ' + la, 'lda ' + x[1], 'jmp ' + lb, la + ':', 'cmp ' + x[2],
                  'bcc ' + lb, 'lda ' + x[2], lb + ':', 'sta ' + x[0]],
        'LOOP_BEGIN': ['ldy ' + x[0], la + ':'],
        'LOOP_END': ['dey', 'bne ' + la],
    }[name]


def m4_body(text):
    """Text as the body of an m4 definition: a '$' before a digit would be a
    parameter reference, so an empty quote stands between them."""
    out = []
    for i, c in enumerate(text):
        out.append(c)
        if c == '$' and i + 1 < len(text) and text[i + 1].isdigit():
            out.append('{{}}')
    return ''.join(out)


class Stream:
    """A text file that counts the bytes written to it."""

    def __init__(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.f = open(path, 'w', encoding='latin-1', newline='\n', buffering=1 << 16)
        self.size = 0

    def line(self, s):
        self.f.write(s)
        self.f.write('\n')
        self.size += len(s) + 1

    def close(self):
        self.f.close()


class NoStream:
    """A form of a file that is not written."""

    size = 0

    def line(self, s):
        pass

    def close(self):
        pass


class File:
    """One file of the project in its three forms (or in the mekro form only)."""

    def __init__(self, root, rel, main=False, only_mekro=False):
        self.rel = rel
        self.mk = Stream(os.path.join(root, 'mekro', 'main.asm' if main else rel))
        if only_mekro:
            self.cp = self.m4 = NoStream()
            return
        self.cp = Stream(os.path.join(root, 'cpp', 'main.S' if main else rel))
        self.m4 = Stream(os.path.join(root, 'm4', 'main.m4' if main else rel))

    def line(self, mk, cp=None, m4=None):
        self.mk.line(mk)
        self.cp.line(mk if cp is None else cp)
        self.m4.line(mk if m4 is None else m4)

    def remark(self, text):
        self.line('; ' + text, '// ' + text, '; ' + text)

    def define(self, name, body=None, params=None, remark=None):
        head = name if params is None else '%s(%s)' % (name, ','.join(params))
        mk = '#define ' + head + ('' if body is None else ' ' + body)
        m4b = None
        if body is not None:
            m4b = m4_body(body)
            for k, p in enumerate(params or []):
                m4b = m4b.replace(p, '$%d' % (k + 1))
        m4 = 'm4_define({{%s}}%s)m4_dnl' % (name, '' if m4b is None else ', {{%s}}' % m4b)
        if remark:
            self.line(mk + '\t; ' + remark, mk + '\t// ' + remark, m4)
        else:
            self.line(mk, mk, m4)

    def undef(self, name):
        self.line('#undef ' + name, '#undef ' + name, 'm4_undefine({{%s}})m4_dnl' % name)

    def include(self, header):
        inc = '#include "%s"' % header.rel
        self.line(inc, inc, 'm4_ifdef({{%s}}, , {{m4_include({{%s}})}})m4_dnl' % (header.guard, header.rel))

    def open_guard(self, guard):
        self.guard = guard
        self.line('#ifndef ' + guard, '#ifndef ' + guard, 'm4_define({{%s}})m4_dnl' % guard)
        self.line('#define ' + guard, '#define ' + guard, '')

    def close_guard(self):
        self.line('#endif', '#endif', '')

    @property
    def size(self):
        return self.mk.size

    def close(self):
        for s in (self.mk, self.cp, self.m4):
            s.close()


class Project:
    def __init__(self, rng, root, size, expected, modules=MODULES, standalone=False):
        self.r = rng
        self.root = root
        self.size = size
        self.exp = expected
        self.counter = 0        # the label counter
        self.stack = []         # labels of the open loops
        self.enabled = [True]
        self.bytes = 0
        self.files = 0
        self.consts = {}        # constant -> its expansion
        self.part_consts = {}   # part -> [constant]
        self.part_fns = {}      # part -> [(name, number of parameters, expansion with %1, %2)]
        self.headers = {}
        self.modules = modules
        # Each module is a run of its own: its labels count from the start.
        self.standalone = standalone

    def new_file(self, rel, main=False):
        self.files += 1
        return File(self.root, rel, main, only_mekro=self.standalone)

    def done(self, f):
        self.bytes += f.size
        f.close()

    # ------------------------------------------------------------ headers

    def leaf(self, name, guard, pairs, title):
        f = self.new_file('inc/%s.inc' % name)
        f.remark('%s: %s' % (name, title))
        f.open_guard(guard)
        for n, v in pairs:
            f.define(n, v, remark=None if self.r.random() < 0.7 else self.remark_text())
            self.consts[n] = v
        return f

    def common_headers(self):
        f = self.leaf('config', 'CONFIG_INC', CONFIG, 'what the build is for')
        f.line('#ifdef TARGET_C64', '#ifdef TARGET_C64', 'm4_ifdef({{TARGET_C64}}, {{m4_dnl')
        for n, c64, _ in TARGET:
            f.define(n, c64)
        f.line('#else', '#else', '}}, {{m4_dnl')
        for n, _, vic in TARGET:
            f.define(n, vic)
        f.line('#endif', '#endif', '}})m4_dnl')
        for n, c64, vic in TARGET:
            self.consts[n] = c64 if 'TARGET_C64' in FLAGS_ON else vic
        f.define('SCREEN_SIZE', 'SCREEN_COLS*SCREEN_ROWS')
        self.consts['SCREEN_SIZE'] = '%s*%s' % (self.consts['SCREEN_COLS'], self.consts['SCREEN_ROWS'])
        f.close_guard()
        self.headers['config'] = f
        self.headers['zp'] = self.leaf('zp', 'ZP_INC', ZP, 'zero page')
        self.headers['hw'] = self.leaf('hw', 'HW_INC', HW, 'chip registers')
        for h in ('zp', 'hw'):
            self.headers[h].close_guard()
        for h in ('config', 'zp', 'hw'):
            self.done(self.headers[h])
        m = self.new_file('inc/macros.inc')
        m.remark('macros: the macros every part uses')
        m.open_guard('MACROS_INC')
        for h in ('config', 'zp', 'hw'):
            m.include(self.headers[h])
        m.line('', '', '')
        for name, text in ML_MEKRO.items():
            m.line('', '', '')
            for line in text.splitlines():
                m.mk.line(line)
            m.cp.line(ML_CPP[name])
        for line in ML_M4.splitlines():
            m.m4.line(line)
        m.define('NEXT_ROW', 'SCREEN_COLS')
        self.consts['NEXT_ROW'] = self.consts['SCREEN_COLS']
        m.close_guard()
        self.headers['macros'] = m
        self.done(m)

    def part_header(self, part):
        r = self.r
        up = part.upper()
        f = self.new_file('inc/%s.inc' % part)
        f.remark('%s: constants and macros' % part)
        f.open_guard(up + '_INC')
        f.include(self.headers['macros'])
        if r.random() < 0.5:
            f.include(self.headers['hw'])
        if r.random() < 0.5:
            f.include(self.headers['zp'])
        base = '$%04x' % (0x8000 + 0x100 * PARTS.index(part))
        names = []
        f.define(up + '_BASE', base, remark=self.remark_text())
        self.consts[up + '_BASE'] = base
        names.append(up + '_BASE')
        common = [n for n, _ in ZP + HW + CONFIG]
        for w in r.sample(WORDS[1:], 4):
            n = '%s_%s' % (up, w)
            k = r.random()
            if k < 0.4:
                body = '%s_BASE+%d' % (up, r.randint(1, 40))
                exp = body.replace(up + '_BASE', base)
            elif k < 0.7:
                body = exp = str(r.randint(0, 255))
            elif k < 0.85:
                body = exp = '$%02x' % r.randint(0, 255)
            else:
                c = r.choice(common + names)
                body = '%s+%d' % (c, r.randint(1, 9))
                exp = body.replace(c, self.consts[c])
            f.define(n, body, remark=self.remark_text() if r.random() < 0.3 else None)
            self.consts[n] = exp
            names.append(n)
        # (name, parameters, body, whether a call is an operand or a whole instruction)
        # Eight macros a part, so that the table holds at most 300 names.
        fns = [('%s_LOAD' % up, ['Pa'], 'lda %s_BASE+Pa' % up, 'insn'),
               ('%s_FIELD' % up, ['Pa', 'Pb'], '%s_BASE+Pa*8+Pb' % up, 'operand')]
        self.part_fns[part] = []
        for name, params, body, kind in fns:
            f.define(name, body, params)
            exp = body.replace(up + '_BASE', base)
            for k, p in enumerate(params):
                exp = exp.replace(p, '%%%d' % (k + 1))
            self.part_fns[part].append((name, len(params), exp, kind))
        # A macro whose body depends on a flag.
        trace = up + '_TRACE'
        f.line('#ifdef DEBUG', '#ifdef DEBUG', 'm4_ifdef({{DEBUG}}, {{m4_dnl')
        f.define(trace, 'jsr trace_' + part)
        f.line('#else', '#else', '}}, {{m4_dnl')
        f.define(trace, 'nop')
        f.line('#endif', '#endif', '}})m4_dnl')
        self.consts[trace] = 'jsr trace_' + part if 'DEBUG' in FLAGS_ON else 'nop'
        f.close_guard()
        self.part_consts[part] = names
        self.headers[part] = f
        self.done(f)

    # ------------------------------------------------------------ module text

    def remark_text(self):
        r = self.r
        return ' '.join(r.choice(REMARK_WORDS) for _ in range(r.randint(2, 7)))

    def mnem(self, op):
        k = self.r.random()
        return op.ljust(8) if k < 0.6 else op + ('\t' if k < 0.85 else ' ')

    def emit(self, f, ind, mk, cp, m4, exp, remark=None):
        if remark:
            mk, cp, m4 = with_remark(ind, mk, remark), with_remark(ind, cp, remark, '//'), with_remark(ind, m4, remark)
        else:
            mk, cp, m4 = ind + mk, ind + cp, ind + m4
        f.line(mk, cp, m4)
        if self.enabled[-1]:
            for e in exp:
                self.exp.line(e)

    def operand(self, consts):
        """An operand: (as written, its expansion)."""
        r = self.r
        k = r.random()
        if k < 0.45:
            c = r.choice(consts)
            v = self.consts[c]
            form = r.choice(['%s', '%s', '#<%s', '#>%s', '%s,x', '%s,y', '%s+1', '(%s),y'])
            return form % c, form % v
        if k < 0.65:
            s = '#$%02x' % r.randint(0, 255)
        elif k < 0.8:
            s = '$%04x' % r.randint(0x0200, 0xcfff)
        elif k < 0.9:
            s = '$%02x,x' % r.randint(0, 255)
        else:
            s = '#%d' % r.randint(0, 255)
        return s, s

    def arg(self):
        r = self.r
        k = r.random()
        if k < 0.4:
            return '#%d' % r.randint(0, 255)
        if k < 0.7:
            return '#$%02x' % r.randint(0, 255)
        return '$%04x' % r.randint(0x0200, 0xcfff)

    def simple(self, f, ind, consts, parts):
        """One line of a routine."""
        r = self.r
        remark = self.remark_text() if r.random() < 0.25 else None
        k = r.random()
        if k < 0.3:
            op = r.choice(LOADS)
            o, e = self.operand(consts)
            line = self.mnem(op) + o
            self.emit(f, ind, line, line, line, [op + ' ' + e], remark)
        elif k < 0.42:
            op = r.choice(IMPLIED)
            self.emit(f, ind, op, op, op, [op], remark)
        elif k < 0.5:
            op = r.choice(BRANCHES)
            line = self.mnem(op) + '@l%d' % r.randint(1, 6)
            self.emit(f, ind, line, line, line, [line], remark)
        elif k < 0.56:
            line = self.mnem('jsr') + '%s_%s' % (r.choice(VERBS), r.choice(NOUNS))
            self.emit(f, ind, line, line, line, [line], remark)
        elif k < 0.7:
            name, n, exp, kind = r.choice(self.part_fns[r.choice(parts)])
            args = [str(r.randint(0, 31))]
            if n == 2:
                args.append(str(r.randint(0, 7)))
            for i in range(n, 0, -1):
                exp = exp.replace('%%%d' % i, args[i - 1])
            call = '%s(%s)' % (name, ', '.join(args))
            if kind == 'operand':
                op = r.choice(['lda', 'sta', 'ldx', 'cmp'])
                call, exp = self.mnem(op) + call, op + ' ' + exp
            self.emit(f, ind, call, call, call, [exp], remark)
        elif k < 0.74:
            c = r.choice(['%s_TRACE' % p.upper() for p in parts])
            self.emit(f, ind, c, c, c, [self.consts[c]], remark)
        else:
            self.multi(f, ind, remark)

    def multi(self, f, ind, remark):
        r = self.r
        name = r.choice(['WAIT_RASTER', 'FILL', 'FILL', 'IF_ZERO', 'IF_ZERO', 'COPY16', 'COPY16', 'CALL_RETRY',
                         'CLAMP'])
        if name == 'WAIT_RASTER':
            args = ['#%d' % r.randint(0, 255)]
        elif name == 'FILL':
            args = ['$%04x' % r.randint(0x0400, 0xcfff), '#%d' % r.randint(1, 255), self.arg()]
        elif name == 'IF_ZERO':
            args = ['$%02x' % r.randint(0, 255), r.choice(['inc', 'dec']) + ' $%04x' % r.randint(0x0400, 0xcfff)]
        elif name == 'COPY16':
            args = ['$%02x' % r.randint(0, 254), '$%02x' % r.randint(0, 254)]
        elif name == 'CALL_RETRY':
            args = ['%s_%s' % (r.choice(VERBS), r.choice(NOUNS))]
        else:
            args = ['$%02x' % r.randint(0, 255), '#%d' % r.randint(0, 50), '#%d' % r.randint(51, 250)]
        labels = {'COPY16': 0, 'CLAMP': 2}.get(name, 1)
        nums = []
        if self.enabled[-1]:
            for _ in range(labels):
                self.counter += 1
                nums.append(self.counter)
        else:
            nums = [0] * labels
        call = '%s(%s)' % (name, ', '.join(args))
        cpcall = '%s(%s)' % (name, ', '.join(args + [str(n) for n in nums]))
        exp = ml_expansion(name, args, *(nums + [0, 0])[:2], vic_raster=self.consts['VIC_RASTER'])
        self.emit(f, ind, call, cpcall, call, exp, remark)

    def loop(self, f, ind, consts, parts, depth):
        r = self.r
        arg = '#%d' % r.randint(2, 200)
        if self.enabled[-1]:
            self.counter += 1
            n = self.counter
        else:
            n = 0
        self.stack.append(n)
        line = 'LOOP_BEGIN(%s)' % arg
        self.emit(f, ind, line, 'LOOP_BEGIN(%s, %d)' % (arg, n), line, ml_expansion('LOOP_BEGIN', [arg], n))
        for _ in range(r.randint(2, 6)):
            if depth < 2 and r.random() < 0.1:
                self.loop(f, ind, consts, parts, depth + 1)
            else:
                self.simple(f, ind, consts, parts)
        n = self.stack.pop()
        self.emit(f, ind, 'LOOP_END', 'LOOP_END(%d)' % n, 'LOOP_END', ml_expansion('LOOP_END', [], n))

    def block(self, f, ind, consts, parts):
        """An #ifdef or #ifndef block over some lines, with an #else now and then."""
        r = self.r
        flag = r.choice(FLAGS_ON + FLAGS_OFF)
        if r.random() < 0.6:
            value = flag in FLAGS_ON
            f.line('#ifdef ' + flag, '#ifdef ' + flag, 'm4_ifdef({{%s}}, {{m4_dnl' % flag)
        else:
            value = flag not in FLAGS_ON
            f.line('#ifndef ' + flag, '#ifndef ' + flag, 'm4_ifelse(m4_ifdef({{%s}}, 0, 1), 1, {{m4_dnl' % flag)
        self.enabled.append(self.enabled[-1] and value)
        for _ in range(r.randint(1, 6)):
            self.simple(f, ind, consts, parts)
        if r.random() < 0.35:
            f.line('#else', '#else', '}}, {{m4_dnl')
            self.enabled[-1] = self.enabled[-2] and not value
            for _ in range(r.randint(1, 4)):
                self.simple(f, ind, consts, parts)
        f.line('#endif', '#endif', '}})m4_dnl')
        self.enabled.pop()

    def routine(self, f, consts, parts):
        r = self.r
        name = '%s_%s' % (r.choice(VERBS), r.choice(NOUNS))
        ind = r.choice(INDENTS)
        if r.random() < 0.4:
            f.remark('-' * 50)
            f.remark('%s: %s' % (name, self.remark_text()))
            f.remark('-' * 50)
        self.emit(f, '', name + ':', name + ':', name + ':', [name + ':'])
        for blk in range(1, r.randint(2, 6)):
            if r.random() < 0.6:
                self.emit(f, '', '@l%d:' % blk, '@l%d:' % blk, '@l%d:' % blk, ['@l%d:' % blk])
            for _ in range(r.randint(2, 10)):
                x = r.random()
                if x < 0.04:
                    f.line('')
                elif x < 0.08:
                    f.line(ind + '; ' + self.remark_text(), ind + '// ' + self.remark_text(),
                           ind + '; ' + self.remark_text())
                elif x < 0.13:
                    self.block(f, ind, consts, parts)
                elif x < 0.18:
                    self.loop(f, ind, consts, parts, 0)
                else:
                    self.simple(f, ind, consts, parts)
        self.emit(f, ind, 'rts', 'rts', 'rts', ['rts'])
        f.line('')

    def data(self, f):
        r = self.r
        if r.random() < 0.4:
            t = '"%s"' % r.choice(TEXTS)
            line = 'msg_%d:\t.byte %s, 0' % (r.randint(1, 99), t)
            self.emit(f, '', line, line, line, [line])
            return
        label = 'tbl_%d:' % r.randint(1, 99)
        self.emit(f, '', label, label, label, [label])
        for _ in range(r.randint(1, 6)):
            vals = ', '.join('$%02x' % r.randint(0, 255) for _ in range(r.randint(4, 12)))
            line = self.mnem('.byte') + vals
            self.emit(f, '\t', line, line, line, [line])

    def module(self, no, part):
        r = self.r
        if self.standalone:
            self.counter = 0
        f = self.new_file('src/%s_%d.asm' % (part, no))
        f.remark('%s_%d: part of %s' % (part, no, part))
        parts = [part] + r.sample([p for p in PARTS if p != part], r.randint(0, 2))
        for p in parts:
            f.include(self.headers[p])
        if r.random() < 0.3:
            f.include(self.headers['macros'])
        consts = [c for p in parts for c in self.part_consts[p]] + [n for n, _ in ZP] + [n for n, _ in HW]
        consts += [n for n, _, _ in TARGET]
        # Constants of the module, undefined at its end.
        local = r.sample(LOCALS, r.randint(2, len(LOCALS)))
        for n in local:
            k = r.random()
            if k < 0.5:
                body = '$%04x' % r.randint(0x0200, 0xcfff)
                exp = body
            elif k < 0.8:
                body = exp = str(r.randint(1, 200))
            else:
                c = r.choice(consts)
                body, exp = c, self.consts[c]
            f.define(n, body, remark=self.remark_text() if r.random() < 0.3 else None)
            self.consts[n] = exp
        consts = consts + local * 8
        target = self.module_size
        f.line('')
        while f.size < target:
            if r.random() < 0.1:
                self.data(f)
            else:
                self.routine(f, consts, parts)
        f.line('')
        for n in local:
            f.undef(n)
            del self.consts[n]
        self.done(f)
        return f

    def write(self):
        self.common_headers()
        for p in PARTS:
            self.part_header(p)
        main = self.new_file('main.asm', main=True)
        main.m4.line('m4_changequote({{,}})m4_dnl')
        main.m4.line('m4_changecom({{;}})m4_dnl')
        main.remark('the main file: the build flags and every module')
        for fl in FLAGS_ON:
            main.define(fl)
        left = self.size - self.bytes - 40 * MODULES
        self.module_size = max(300, left // MODULES)
        for i in range(MODULES):
            part = PARTS[i % len(PARTS)]
            m = self.module(i // len(PARTS) + 1, part)
            inc = '#include "%s"' % m.rel
            main.line(inc, inc, 'm4_include({{%s}})m4_dnl' % m.rel)
            if i % 10 == 9:
                seg = '.segment "CODE"'
                self.emit(main, '\t', seg, seg, seg, [seg])
        self.done(main)


def with_remark(ind, code, remark, mark=';'):
    if not code:
        return ind + mark + ' ' + remark
    col = len((ind + code).expandtabs(8))
    pad = '\t' * max(1, (40 - col + 7) // 8) if col & 1 else ' ' * max(1, 40 - col)
    return ind + code + pad + mark + ' ' + remark


def gen_project(rng, size, root, expected):
    p = Project(rng, root, size, expected)
    p.write()
    return p


def gen_perfile(rng, size, root, expected, modules=200):
    p = Project(rng, root, size, expected, modules=modules, standalone=True)
    p.common_headers()
    for part in PARTS:
        p.part_header(part)
    p.module_size = max(300, (size - p.bytes) // modules)
    names = []
    for i in range(modules):
        names.append(p.module(i // len(PARTS) + 1, PARTS[i % len(PARTS)]).rel)
    top = os.path.join(root, 'mekro')
    with open(os.path.join(top, 'files.txt'), 'w', newline='\n') as f:
        f.write(''.join(n + '\n' for n in names))
    with open(os.path.join(top, 'flags.txt'), 'w', newline='\n') as f:
        f.write(' '.join('-d' + fl for fl in FLAGS_ON) + '\n')
    return p
