#include "label/label.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/decimal.hpp"
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"

namespace mekro {

namespace {
// The room at the end of a TextBuffer held in two pointers while pieces go
// in one after another, so that they are not chained through its length.
struct Writer {
    TextBuffer& text;
    char* o;
    char* limit;
    explicit Writer(TextBuffer& t) : text(t), o(t.room(0)), limit(o) {}
    // Room for n more bytes, and the buffer's slack after them.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(limit - o) < n) [[unlikely]] {
            text.done(o);
            const std::size_t ask = n > 1024 ? n : 1024;
            o = text.room(ask);
            limit = o + ask;
        }
        return o;
    }
    void done() { text.done(o); }
};

// Copies p[0, n) to o. Where READABLE more bytes after p[0, n) may be read,
// in whole blocks of sixteen: up to 31 bytes past n are written.
char* copy_piece(char* o, const char* p, std::size_t n, bool readable) {
    static_assert(TextBuffer::SLACK >= 32);
    if (readable) [[likely]] {
        copy16(o, p);
        copy16(o + 16, p + 16);
        if (n > 32) [[unlikely]]
            for (std::size_t k = 32; k < n; k += 16) copy16(o + k, p + k);
    } else {
        TextBuffer::copy(o, p, n);
    }
    return o + n;
}
}  // namespace

void Labels::print_value(long long v) {
    label_ = Label{LabelKind::value, v};
}

inline char* Labels::write_label(char* o) const {
    // At most the prefix and DECIMAL_ROOM bytes: the label of a failed
    // print is the prefix and "null".
    static_assert(DECIMAL_ROOM >= 4);
    switch (label_.kind) {
    case LabelKind::none: return o;
    case LabelKind::null:
        TextBuffer::copy(o, null_label_.data(), null_label_.size());
        return o + null_label_.size();
    case LabelKind::value: {
        const std::size_t k = prefix_.size();
        TextBuffer::copy(o, prefix_.data(), k);
        return put_decimal(o + k, label_.value);
    }
    }
    return o;
}

namespace {
// Where a scan for groups has to stop: a '%', and what may open a string or
// protect a byte, by mekro's row and by any row.
constexpr ByteClass MEKRO_STOPS = string_stop_classes(MEKRO_RULES) | bytes::PERCENT;
constexpr ByteClass ANY_STOPS = any_string_stop_classes() | bytes::PERCENT;
// The byte a group's pair is made of.
constexpr char GROUP = MEKRO_RULES.group;
}  // namespace

std::string_view Labels::process(std::string_view line) {
    // By an assembler's rules the lexer reads the line from its start.
    if (!lexer_.mekro()) {
        out_.clear();
        return scan_groups(line, 0, 0, false) ? out_.view() : line;
    }
    return plain_groups(line) ? out_.view() : line;
}

bool Labels::plain_groups(std::string_view line) {
    // Until the first string or backslash, every "%%" may open a group: one
    // scan looks for the '%' and for what ends this state. The text that
    // the call before returned is of no use any more.
    const std::size_t n = line.size();
    const char* const p = line.data();
    out_.clear();
    Writer w(out_);
    bool changed = false;
    std::size_t copied = 0, i = 0;
    for (;;) {
        i += find_class<MEKRO_STOPS>(p + i, n - i);
        if (i + 1 >= n) break;
        if (line[i] != GROUP) {
            w.done();
            return scan_groups(line, i, copied, changed);
        }
        std::size_t end;
        if (line[i + 1] != GROUP || !special_function(line, i, end)) {
            ++i;
            continue;
        }
        changed = true;
        char* o = w.room(i - copied + prefix_.size() + DECIMAL_ROOM);
        o = copy_piece(o, p + copied, i - copied, n - i >= TextBuffer::READABLE);
        w.o = write_label(o);
        i = copied = end;
    }
    if (changed) w.o = copy_piece(w.room(n - copied), p + copied, n - copied, false);
    w.done();
    return changed;
}

bool Labels::scan_groups(std::string_view line, std::size_t i, std::size_t copied, bool changed) {
    // Every group from i on replaced by its label in out_, which holds
    // line[0, copied) replaced when changed; false when none closed (out_
    // is then of no use).
    const std::size_t n = line.size();
    const char group = lexer_.rules().group;
    LexState st;
    while (i < n) {
        if (!st.escaped && !st.one) {
            // Only a '%' and what the lexer reads change anything here.
            i += find_class<ANY_STOPS>(line.data() + i, n - i);
            if (i >= n) break;
        }
        const char c = line[i];
        std::size_t end;
        if (c == group && !Lexer::inside(st) && at(line, i + 1) == group && special_function(line, i, end)) {
            changed = true;
            out_.append(line.data() + copied, i - copied);
            out_.done(write_label(out_.room(prefix_.size() + DECIMAL_ROOM)));
            i = copied = end;
            continue;
        }
        lexer_.step(st, c);
        ++i;
    }
    if (changed) out_.append(line.data() + copied, n - copied);
    return changed;
}

enum class LabelOp : unsigned char { next, pcur, ptop, plast, push, pop, swap };

namespace {
using Op = LabelOp;
struct Command {
    std::string_view word;
    Op op;
    bool argument;  // takes the optional " d", d from 1 to 9
    bool prints;
};
// No word begins another, so at most one of them stands at a place.
constexpr Command commands[] = {
    {"next", Op::next, false, false}, {"ptop", Op::ptop, false, true},  {"push", Op::push, false, false},
    {"pop", Op::pop, false, false},   {"plast", Op::plast, true, true}, {"pcur", Op::pcur, false, true},
    {"swap", Op::swap, true, false},
};
static_assert([] {
    for (const Command& a : commands)
        for (const Command& b : commands)
            if (&a != &b && b.word.starts_with(a.word)) return false;
    return true;
}());

// A text of up to eight bytes packed into one number, bytes in order.
constexpr std::uint64_t packed(std::string_view w) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < w.size() && k < 8; ++k) v |= std::uint64_t{static_cast<unsigned char>(w[k])} << (8 * k);
    return v;
}

// packed(l.substr(i)) in at most two loads: from four bytes on, the last
// four overlap the first. Bytes past the end of l are 0, as at() reads them.
std::uint64_t packed_at(std::string_view l, std::size_t i) {
    const std::size_t r = l.size() - i;
    if constexpr (std::endian::native == std::endian::little) {
        const char* p = l.data() + i;
        std::uint64_t v;
        std::uint32_t a, b;
        if (r >= 8) {
            std::memcpy(&v, p, 8);
            return v;
        }
        if (r >= 4) {
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + r - 4, 4);
            return a | std::uint64_t{b} << (8 * (r - 4));
        }
    }
    return packed(l.substr(i));
}

// The commands by the five low bits of the second byte of their word,
// which tell them apart: a word is found by one look and one compare. A
// slot of no command holds a word no text packs to.
struct Key {
    std::uint64_t word, mask;
    unsigned size;
    Op op;
    bool argument, prints;
};
constexpr unsigned key_of(std::string_view w) { return static_cast<unsigned char>(w[1]) & 31u; }
constexpr auto keys = [] {
    std::array<Key, 32> k{};
    for (Key& e : k) e = Key{0x100, 0xff, 0, Op::next, false, false};
    for (const Command& c : commands)
        k[key_of(c.word)] = Key{packed(c.word), (std::uint64_t{1} << (8 * c.word.size())) - 1,
                                static_cast<unsigned>(c.word.size()), c.op, c.argument, c.prints};
    return k;
}();
// Every word has its own slot, and a word, a blank, a digit and one byte
// more fit in one packed number.
static_assert([] {
    for (const Command& c : commands)
        if (keys[key_of(c.word)].word != packed(c.word) || c.word.size() + 3 > 8) return false;
    return true;
}());

// Byte k of a packed number.
char byte_of(std::uint64_t v, unsigned k) { return static_cast<char>(v >> (8 * k)); }

// The row of the command whose word begins the text packed in v, or null.
// A command word is a whole word: a separator follows it.
const Key* command_at(std::uint64_t v) {
    const Key& k = keys[(v >> 8) & 31];
    if ((v & k.mask) != k.word || !is_sep(byte_of(v, k.size))) return nullptr;
    return &k;
}

// The argument of command k packed in v at its end, moving the end n and
// the byte after past it; 1 when there is none.
int argument(const Key& k, std::uint64_t v, std::size_t& n, char& after) {
    const unsigned d = static_cast<unsigned char>(byte_of(v, k.size + 1)) - '1';
    if (after != ' ' || !k.argument || d >= 9) return 1;
    n += 2;
    after = byte_of(v, k.size + 2);
    return static_cast<int>(d) + 1;
}
}  // namespace

inline void Labels::run(LabelOp op, int d, bool& printed) {
    const int s = spec_lab_stack_ptr;
    switch (op) {
    case Op::next: ++spec_label_count; return;
    case Op::pcur:
        print_value(spec_label_count);
        return one_print(printed);
    case Op::ptop:
        if (s == 0)
            rep_.error("specialstack underflow");
        else
            print_value(spec_lab_stack[s - 1]);
        return one_print(printed);
    case Op::plast:
        if (s <= d) {
            label_ = Label{LabelKind::null, 0};
            rep_.error("specialstack underflow");
        } else {
            print_value(spec_lab_stack[s - 1 - d]);
        }
        return one_print(printed);
    case Op::push:
        if (s == LABEL_STACK) {
            rep_.error("specialstack overflow");
        } else {
            spec_lab_stack[s] = spec_label_count;
            spec_lab_stack_ptr = s + 1;
            if (noted_) [[unlikely]]
                note_push(s);
        }
        return;
    case Op::pop:
        if (s == 0)
            rep_.error("specialstack undeflow");
        else
            spec_lab_stack_ptr = s - 1;
        return;
    case Op::swap:
        if (s <= d) {
            label_ = Label{LabelKind::null, 0};
            rep_.error("specialstack underflow");
        } else {
            std::swap(spec_lab_stack[s - d], spec_lab_stack[s - 1 - d]);
            if (noted_) [[unlikely]]
                note_swap(s - d, s - 1 - d);
        }
        return;
    }
}

inline void Labels::one_print(bool& printed) {
    // After the print command's own report.
    if (printed) [[unlikely]]
        rep_.error("more than one print command in specialfunction");
    printed = true;
}

inline bool Labels::close_group(std::size_t i, bool printed, std::size_t& end) {
    end = i + 2;
    if (!printed) label_ = Label{LabelKind::none, 0};
    return true;
}

MEKRO_INLINE bool Labels::special_function(std::string_view l, std::size_t i0, std::size_t& end) {
    group_ = i0;
    bool printed = false;
    label_ = Label{LabelKind::null, 0};
    const std::size_t n = l.size();
    std::size_t i = i0 + 2;
    while (i < n) {
        const std::uint64_t v = packed_at(l, i);
        std::size_t m;
        char after;
        if (const Key* k = command_at(v)) [[likely]] {
            m = i + k->size;
            after = byte_of(v, k->size);
            run(k->op, argument(*k, v, m, after), printed);
        } else if (byte_of(v, 0) == GROUP) {
            if (byte_of(v, 1) == GROUP) return close_group(i, printed, end);
            // A lone '%' is no command: step over it.
            rep_.error("unknown specialfunction", [&] { unknown_note(l.substr(i, 1)); });
            ++i;
            continue;
        } else {
            m = i;
            while (m < n && l[m] != ',' && l[m] != GROUP) ++m;
            rep_.error("unknown specialfunction", [&] { unknown_note(l.substr(i, m - i)); });
            after = at(l, m);
        }
        if (after == ',') {
            i = m + 1;
            continue;
        }
        if (after == GROUP && at(l, m + 1) == GROUP) return close_group(m, printed, end);
        if (m < n && after != GROUP)
            rep_.error("\",\" expected", [&] {
                rep_.note(expected("\",\" or \"%%\" after " + quoted(l.substr(i, m - i)), l, m));
            });
        i = m;
    }
    rep_.error("unterminated specialfunction");
    return false;
}

void Labels::unknown_note(std::string_view word) {
    std::string known;
    for (const Command& c : commands) known += (known.empty() ? "" : ", ") + std::string(c.word);
    rep_.note(quoted(word) + " is no command; the commands are " + known);
}

void Labels::note_push(int k) { pushed_at_[k] = place_of(group_); }
void Labels::note_swap(int a, int b) { std::swap(pushed_at_[a], pushed_at_[b]); }

void Labels::unpopped_notes() {
    for (int k = 0; k < spec_lab_stack_ptr && noted_; ++k) {
        const NotePlace& p = pushed_at_[k];
        rep_.note_at(p.file, p.line, "pushed here, never popped" + p.text);
    }
}

}  // namespace mekro
