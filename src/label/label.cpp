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
                out_ += label_;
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

void Labels::print_value(long v) {
    label_ = prefix_;
    append_decimal(label_, v);
}

bool Labels::special_function(const std::string& l, std::size_t i0, std::size_t& end) {
    bool printed = false;
    label_ = null_label_;
    std::size_t i = i0 + 2;
    auto print_command = [&]() {
        if (printed) rep_.error("more than one print command in specialfunction");
        printed = true;
    };
    // The optional " d" argument of plast and swap, d from 1 to 9.
    auto argument = [&](std::size_t& n) -> int {
        if (at(l, n) == ' ' && at(l, n + 1) >= '1' && at(l, n + 1) <= '9') {
            int d = at(l, n + 1) - '0';
            n += 2;
            return d;
        }
        return 1;
    };
    while (i < l.size()) {
        if (l[i] == '%') {
            if (at(l, i + 1) == '%') {
                end = i + 2;
                if (!printed) label_.clear();
                return true;
            }
            // A lone '%' is no command: step over it.
            rep_.error("unknown specialfunction");
            ++i;
            continue;
        }
        const int s = spec_lab_stack_ptr;
        // No command word is another one's start, so the first letter may
        // choose which ones to try.
        const char c0 = l[i];
        const bool p = c0 == 'p';
        std::size_t n = NO_MATCH;
        if (c0 == 'n' && (n = match(l, i, "next")) != NO_MATCH) {
            ++spec_label_count;
        } else if (p && (n = match(l, i, "pcur")) != NO_MATCH) {
            print_value(spec_label_count);
            print_command();
        } else if (p && (n = match(l, i, "ptop")) != NO_MATCH) {
            if (s == 0)
                rep_.error("specialstack underflow");
            else
                print_value(spec_lab_stack[s - 1]);
            print_command();
        } else if (p && (n = match(l, i, "plast")) != NO_MATCH) {
            int d = argument(n);
            if (s <= d) {
                label_ = null_label_;
                rep_.error("specialstack underflow");
            } else {
                print_value(spec_lab_stack[s - 1 - d]);
            }
            print_command();
        } else if (p && (n = match(l, i, "push")) != NO_MATCH) {
            if (s == LABEL_STACK) {
                rep_.error("specialstack overflow");
            } else {
                spec_lab_stack[s] = spec_label_count;
                spec_lab_stack_ptr = s + 1;
            }
        } else if (p && (n = match(l, i, "pop")) != NO_MATCH) {
            if (s == 0)
                rep_.error("specialstack undeflow");
            else
                spec_lab_stack_ptr = s - 1;
        } else if (c0 == 's' && (n = match(l, i, "swap")) != NO_MATCH) {
            int d = argument(n);
            if (s <= d) {
                label_ = null_label_;
                rep_.error("specialstack underflow");
            } else {
                std::swap(spec_lab_stack[s - d], spec_lab_stack[s - 1 - d]);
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
