#include "label/label.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/decimal.hpp"
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"

namespace mekro {

std::string_view Labels::process(std::string_view line) {
    // Most lines hold no group: look for a "%%" first.
    const std::size_t n = line.size();
    const std::size_t first = find_pair(line.data(), n, '%');
    if (first == n) return line;
    constexpr ByteClass STATE = bytes::QUOTE | bytes::BACKSLASH;
    const bool plain = find_class<STATE>(line.data(), n) == n;
    return (plain ? plain_groups(line, first) : scan_groups(line, 0)) ? out_.view() : line;
}

bool Labels::plain_groups(std::string_view line, std::size_t i) {
    // No string and no backslash in the line: every "%%" may open a group,
    // the first at i.
    const std::size_t n = line.size();
    bool changed = false;
    std::size_t copied = 0;
    while (i < n) {
        std::size_t end;
        if (special_function(line, i, end)) {
            if (!changed) out_.clear();
            changed = true;
            out_.append(line.data() + copied, i - copied);
            put_label();
            i = copied = end;
        } else {
            ++i;
        }
        i += find_pair(line.data() + i, n - i, '%');
    }
    if (changed) out_.append(line.data() + copied, n - copied);
    return changed;
}

bool Labels::scan_groups(std::string_view line, std::size_t i) {
    // Every group from i on replaced by its label in out_; false when none
    // closed (out_ is then of no use).
    const std::size_t n = line.size();
    bool quote = false, str_quote = false, changed = false;
    std::size_t copied = 0;
    while (i < n) {
        if (!quote) {
            // Only '%', '"' and a backslash change anything here.
            i += find_class<bytes::PERCENT | bytes::QUOTE | bytes::BACKSLASH>(line.data() + i, n - i);
            if (i >= n) break;
        }
        const char c = line[i];
        std::size_t end;
        if (c == '%' && !quote && !str_quote && at(line, i + 1) == '%' && special_function(line, i, end)) {
            if (!changed) out_.clear();
            changed = true;
            out_.append(line.data() + copied, i - copied);
            put_label();
            i = copied = end;
            continue;
        }
        if (c == '"' && !quote) str_quote = !str_quote;
        quote = (c == '\\');
        ++i;
    }
    if (changed) out_.append(line.data() + copied, n - copied);
    return changed;
}

void Labels::print_value(long long v) {
    label_ = Label{LabelKind::value, v};
}

void Labels::put_label() {
    switch (label_.kind) {
    case LabelKind::none: return;
    case LabelKind::null: out_.append(null_label_); return;
    case LabelKind::value: {
        const std::size_t k = prefix_.size();
        static_assert(DECIMAL_ROOM >= sizeof prefix16_);
        char* o = out_.room(k + DECIMAL_ROOM);
        if (k <= sizeof prefix16_)
            std::memcpy(o, prefix16_, sizeof prefix16_);
        else
            std::memcpy(o, prefix_.data(), k);
        out_.done(put_decimal(o + k, label_.value));
        return;
    }
    }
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
// No word begins another, so at most one of them stands at a place: they
// are tried the most used first.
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

// The words of commands packed, and the bits of the number they take.
struct Key {
    std::uint64_t word, mask;
};
constexpr auto keys = [] {
    std::array<Key, std::size(commands)> k{};
    for (std::size_t c = 0; c < k.size(); ++c)
        k[c] = Key{packed(commands[c].word), (std::uint64_t{1} << (8 * commands[c].word.size())) - 1};
    return k;
}();

// packed(l.substr(i)) in at most two loads: from four bytes on, the last
// four overlap the first.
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

// The command whose word stands at i, or null; n is then just after it.
// A command word is a whole word: a separator follows it.
const Command* command_at(std::string_view l, std::size_t i, std::size_t& n) {
    const std::uint64_t v = packed_at(l, i);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if ((v & keys[k].mask) != keys[k].word) continue;
        n = i + commands[k].word.size();
        if (is_sep(at(l, n))) return &commands[k];
    }
    return nullptr;
}

// The argument at n, moving n past it; 1 when there is none.
int argument(std::string_view l, std::size_t& n) {
    const char d = at(l, n + 1);
    if (at(l, n) != ' ' || d < '1' || d > '9') return 1;
    n += 2;
    return d - '0';
}
}  // namespace

void Labels::run(LabelOp op, int d) {
    const int s = spec_lab_stack_ptr;
    switch (op) {
    case Op::next: ++spec_label_count; return;
    case Op::pcur: print_value(spec_label_count); return;
    case Op::ptop:
        if (s == 0)
            rep_.error("specialstack underflow");
        else
            print_value(spec_lab_stack[s - 1]);
        return;
    case Op::plast:
        if (s <= d) {
            label_ = Label{LabelKind::null, 0};
            rep_.error("specialstack underflow");
        } else {
            print_value(spec_lab_stack[s - 1 - d]);
        }
        return;
    case Op::push:
        if (s == LABEL_STACK) {
            rep_.error("specialstack overflow");
        } else {
            spec_lab_stack[s] = spec_label_count;
            spec_lab_stack_ptr = s + 1;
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
        }
        return;
    }
}

bool Labels::special_function(std::string_view l, std::size_t i0, std::size_t& end) {
    bool printed = false;
    label_ = Label{LabelKind::null, 0};
    std::size_t i = i0 + 2;
    while (i < l.size()) {
        if (l[i] == '%') {
            if (at(l, i + 1) == '%') {
                end = i + 2;
                if (!printed) label_ = Label{LabelKind::none, 0};
                return true;
            }
            // A lone '%' is no command: step over it.
            rep_.error("unknown specialfunction");
            ++i;
            continue;
        }
        std::size_t n;
        if (const Command* c = command_at(l, i, n)) {
            run(c->op, c->argument ? argument(l, n) : 1);
            if (c->prints) {
                // A print command's own report comes first.
                if (printed) rep_.error("more than one print command in specialfunction");
                printed = true;
            }
        } else {
            rep_.error("unknown specialfunction");
            n = i;
            while (n < l.size() && l[n] != ',' && l[n] != '%') ++n;
        }
        if (at(l, n) == ',') {
            i = n + 1;
        } else {
            i = n;
            if (n < l.size() && l[n] != '%') rep_.error("\",\" expected");
        }
    }
    rep_.error("unterminated specialfunction");
    return false;
}

}  // namespace mekro
