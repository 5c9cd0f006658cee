#include "label/label.hpp"

#include "base/decimal.hpp"
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"

namespace mekro {

void Labels::process_line_spec(std::string& line) {
    // Most lines hold no group: look for a "%%" first.
    if (find_pair(line.data(), line.size(), '%') == line.size()) return;
    out_.clear();
    bool quote = false, str_quote = false;
    const std::size_t n = line.size();
    std::size_t i = 0;
    bool changed = false;
    std::size_t copied = 0;
    while (i < n) {
        if (!quote) {
            // Only '%', '"' and a backslash change anything here.
            i += find_class<bytes::PERCENT | bytes::QUOTE | bytes::BACKSLASH>(line.data() + i, n - i);
            if (i >= n) break;
        }
        char c = line[i];
        if (c == '%' && !quote && !str_quote && at(line, i + 1) == '%') {
            std::size_t end;
            if (special_function(line, i, end)) {
                out_.append(line, copied, i - copied);
                put_label();
                changed = true;
                i = copied = end;
                continue;
            }
        }
        if (c == '"' && !quote) str_quote = !str_quote;
        quote = (c == '\\');
        ++i;
    }
    if (!changed) return;
    out_.append(line, copied, n - copied);
    line.swap(out_);
}

void Labels::print_value(long long v) {
    label_ = Label{LabelKind::value, v};
}

void Labels::put_label() {
    switch (label_.kind) {
    case LabelKind::none: return;
    case LabelKind::null: out_ += null_label_; return;
    case LabelKind::value:
        out_ += prefix_;
        append_decimal(out_, label_.value);
        return;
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
// Tried in this order.
constexpr Command commands[] = {
    {"next", Op::next, false, false}, {"pcur", Op::pcur, false, true},  {"ptop", Op::ptop, false, true},
    {"plast", Op::plast, true, true}, {"push", Op::push, false, false}, {"pop", Op::pop, false, false},
    {"swap", Op::swap, true, false},
};

// The command whose word stands at i, or null; n is then just after it.
const Command* command_at(std::string_view l, std::size_t i, std::size_t& n) {
    for (const Command& c : commands) {
        if (l[i] != c.word[0]) continue;
        n = match(l, i, c.word);
        if (n != NO_MATCH) return &c;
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

bool Labels::special_function(const std::string& l, std::size_t i0, std::size_t& end) {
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
