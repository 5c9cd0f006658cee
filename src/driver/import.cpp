#include "driver/import.hpp"

#include <algorithm>
#include <string>

#include "scan/lexer.hpp"
#include "scan/scan.hpp"

namespace mekro {

namespace {

// A header is read by C's row of the lexer; mekro's own byte table says
// only what a name and a blank are.
constexpr Lexer C_LEXER{C_RULES};

bool c_digit(char c) { return digit_value(c) < 10; }

// Whether c opens a string or character literal of C.
constexpr bool opens_literal(char c) {
    LexState st;
    C_LEXER.step(st, c);
    return Lexer::inside(st);
}

// The end of the string or character literal whose quote stands at i.
std::size_t literal_end(std::string_view s, std::size_t i) {
    LexState st;
    C_LEXER.step(st, s[i]);
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        C_LEXER.step(st, s[j]);
        if (!Lexer::inside(st)) return j + 1;
    }
    return s.size();
}

// An integer constant: its base and its digits, the suffixes gone.
struct CNumber {
    int base;
    std::string_view digits;
};

std::optional<CNumber> c_number(std::string_view t) {
    auto is_suffix = [](char c) { return (c | 0x20) == 'u' || (c | 0x20) == 'l'; };
    std::size_t suffix = 0;
    while (suffix < 3 && !t.empty() && is_suffix(t.back())) {
        t.remove_suffix(1);
        ++suffix;
    }
    CNumber n{10, t};
    if (t.size() > 1 && t[0] == '0') {
        const char x = static_cast<char>(t[1] | 0x20);
        n = x == 'x' ? CNumber{16, t.substr(2)} : x == 'b' ? CNumber{2, t.substr(2)} : CNumber{8, t.substr(1)};
    }
    if (n.digits.empty()) return std::nullopt;
    for (char c : n.digits)
        if (digit_value(c) >= static_cast<unsigned>(n.base)) return std::nullopt;
    return n;
}

// An octal number's digits as a decimal number; nothing when it is too
// large to be held.
std::optional<std::string> octal_in_decimal(std::string_view digits) {
    unsigned long long v = 0;
    for (char c : digits) {
        if (v > (~0ULL >> 3)) return std::nullopt;
        v = v * 8 + static_cast<unsigned>(c - '0');
    }
    return std::to_string(v);
}

// The number as the assemblers write it.
std::optional<std::string> written(const CNumber& n) {
    if (n.base == 10) return std::string(n.digits);
    if (n.base == 8) return octal_in_decimal(n.digits);
    std::string out(1, n.base == 16 ? lex::HEX : lex::BINARY);
    for (char c : n.digits) out += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return out;
}

std::string_view trimmed(std::string_view s) {
    s.remove_prefix(std::min(nextchar(s, 0), s.size()));
    while (!s.empty() && in_class(s.back(), bytes::BLANK)) s.remove_suffix(1);
    return s;
}

// The operand of C's "defined" (a name, or one in parentheses) written as
// the name alone; e is just after the word. Where the operand is no such
// thing the word stays, and the condition cannot be read.
std::size_t defined_operand(std::string_view c, std::size_t e, std::string& out) {
    std::size_t p = nextchar(c, e);
    const bool paren = at(c, p) == '(';
    if (paren) p = nextchar(c, p + 1);
    const std::size_t ne = word_end(c, p);
    std::size_t after = paren ? nextchar(c, ne) : ne;
    if (ne == p || (paren && at(c, after) != ')')) {
        out += "defined";
        return e;
    }
    out.append(c, p, ne - p);
    return paren ? after + 1 : after;
}

// A C condition in mekro's terms: "defined X" and "defined(X)" are X, "&&"
// is "&" and "||" is "|".
std::string mekro_condition(std::string_view c) {
    std::string out;
    for (std::size_t i = 0; i < c.size();) {
        if (c.substr(i, 2) == "&&" || c.substr(i, 2) == "||") {
            out += c[i];
            i += 2;
        } else if (in_class(c[i], bytes::NAME)) {
            std::size_t e = word_end(c, i);
            if (c.substr(i, e - i) == "defined") {
                i = defined_operand(c, e, out);
            } else {
                out.append(c, i, e - i);
                i = e;
            }
        } else {
            out += c[i++];
        }
    }
    return out;
}

// Removes the comments of a line; in_comment carries a /* comment over
// from one line to the next. A comment stands for one blank, as in C.
void strip_comments(std::string& s, bool& in_comment) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (in_comment) {
            const std::size_t e = s.find("*/", i);
            if (e == std::string::npos) break;
            in_comment = false;
            out += ' ';
            i = e + 2;
        } else if (s.compare(i, 2, "/*") == 0) {
            in_comment = true;
            i += 2;
        } else if (s.compare(i, 2, "//") == 0) {
            break;
        } else if (opens_literal(s[i])) {
            const std::size_t e = literal_end(s, i);
            out.append(s, i, e - i);
            i = e;
        } else {
            out += s[i++];
        }
    }
    s = std::move(out);
}

// The physical lines from p on that backslashes at their ends join, without
// the backslashes; p and physical move past them. A backslash at the end of
// the file joins nothing and goes too.
std::string joined_line(std::string_view data, std::size_t& p, long long& physical) {
    std::string text;
    for (;;) {
        std::size_t e = data.find('\n', p);
        if (e == std::string_view::npos) e = data.size();
        std::string_view piece = data.substr(p, e - p);
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        p = e + 1;
        ++physical;
        const bool backslash = !piece.empty() && piece.back() == C_RULES.backslash;
        text.append(piece.substr(0, piece.size() - (backslash ? 1 : 0)));
        if (!backslash || p >= data.size()) return text;
    }
}

class QuietConsole : public Console {
public:
    void write(std::string_view) override {}
};

// The header as the one level that reports name, with no chain above it,
// for as long as it is read.
class AtHeader {
public:
    AtHeader(Positions& pos, const std::string& name) : pos_(pos) {
        pos_.levels.push_back({name, 0});
        pos_.input_open = true;
    }
    ~AtHeader() {
        pos_.levels.clear();
        pos_.input_open = false;
        pos_.line = 0;
    }
    AtHeader(const AtHeader&) = delete;
    AtHeader& operator=(const AtHeader&) = delete;

private:
    Positions& pos_;
};

}  // namespace

std::optional<std::string> assembler_numbers(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size();) {
        const char c = v[i];
        if (opens_literal(c)) {
            const std::size_t e = literal_end(v, i);
            out.append(v, i, e - i);
            i = e;
        } else if (in_class(c, bytes::NAME)) {
            const std::size_t e = word_end(v, i);
            const std::string_view w = v.substr(i, e - i);
            if (c_digit(c) || (c == '.' && c_digit(at(v, i + 1)))) {
                auto n = c_number(w);
                auto text = n ? written(*n) : std::nullopt;
                if (!text) return std::nullopt;
                out += *text;
            } else {
                out += w;
            }
            i = e;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void HeaderImport::import(const std::string& name) {
    auto file = fs_.open_read(name);
    if (!file) {
        rep_.error("can't open header file \"" + name + "\"", [&] { rep_.note(quoted(name) + ": " + fs_.failure()); });
        return;
    }
    if (on_open) on_open(name, file->id());
    std::string data;
    char buf[1 << 14];
    for (long n; (n = file->read(buf, sizeof buf)) != 0;) {
        if (n < 0) {
            rep_.error("can't read header file \"" + name + "\"");
            return;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    lines(name, data);
}

void HeaderImport::lines(const std::string& name, std::string_view data) {
    AtHeader at_header(pos_, name);
    Conditionals cond(expr_, rep_);
    cond_ = &cond;
    bool in_comment = false;
    std::string text;
    std::size_t p = 0;
    long long physical = 0;
    while (p < data.size()) {
        text.clear();
        first_line_ = physical + 1;
        // A /* comment that a line leaves open goes on in the next, and the
        // text after it belongs to the same line, as in C.
        do {
            std::string piece = joined_line(data, p, physical);
            // A form feed or vertical tab is a blank to C; other control
            // bytes go, as the line reader drops them.
            std::replace_if(piece.begin(), piece.end(), [](char c) { return c == '\f' || c == '\v'; }, ' ');
            std::erase_if(piece, [](char c) { return in_class(c, bytes::CONTROL); });
            strip_comments(piece, in_comment);
            text += piece;
        } while (in_comment && p < data.size());
        pos_.line = first_line_;
        line(text);
    }
    pos_.line = physical;
    if (cond.depth != 0) rep_.error("if without endif");
    cond_ = nullptr;
}

void HeaderImport::skipped(std::string_view why) {
    if (warn) rep_.warning(why, first_line_);
}

void HeaderImport::line(std::string& text) {
    const std::size_t f = nextchar(text, 0);
    if (at(text, f) != C_RULES.directive) return;  // C's own text: nothing to take
    const std::size_t k = nextchar(text, f + 1);
    const std::size_t e = word_end(text, k);
    const std::string_view keyword = std::string_view(text).substr(k, e - k);
    if (keyword == "if" || keyword == "ifdef" || keyword == "ifndef" || keyword == "elif") {
        condition(keyword, text, e);
        return;
    }
    if (keyword == "else" || keyword == "endif") {
        // Words after them, which C lets pass, are passed over.
        const bool on = cond_->disable == 0 || cond_->disable == cond_->depth;
        if (!ends_operands(text, e) && on) skipped(std::string("text after #").append(keyword).append(" passed over"));
        keyword == "else" ? cond_->do_else(text, text.size()) : cond_->do_endif(text, text.size());
        return;
    }
    if (cond_->disable != 0) return;
    if (keyword == "define")
        define(text, e);
    else if (keyword == "undef")
        defs_.undef(text, e);
    else if (k < text.size())
        skipped(std::string("#").append(keyword.empty() ? std::string_view(text).substr(k, 1) : keyword).append(" skipped"));
}

void HeaderImport::define(std::string_view text, std::size_t pos) {
    const std::size_t q = nextchar(text, pos);
    const std::size_t e = word_end(text, q);
    const std::string name(text.substr(q, e - q));
    const char after = at(text, e);
    if (name.empty() || c_digit(name[0]) || (after != '\0' && after != '(' && !in_class(after, bytes::BLANK))) {
        skipped("#define without a name skipped");
        return;
    }
    if (after == '(') {
        skipped("function-like macro " + name + " skipped");
        return;
    }
    auto value = assembler_numbers(trimmed(text.substr(e)));
    if (!value) {
        skipped("#define " + name + " skipped: a number that is no integer");
        return;
    }
    expander_.process_line(*value, 0);
    std::string body;
    encode_body(*value, {}, body);
    const std::size_t old = table_.search_def(name);
    // The same definition again is no fault, as in C.
    if (old != NO_MATCH && table_[old].parcount == 0 && table_[old].body == body) return;
    if (table_.full()) {
        rep_.error("too many defines");
    } else if (old != NO_MATCH) {
        rep_.error("redefined macro");
    } else {
        body.shrink_to_fit();
        table_.append(name, std::move(body), 0);
    }
}

std::optional<std::string> HeaderImport::readable(std::string_view c, bool one_term) {
    std::string m = mekro_condition(c);
    QuietConsole quiet;
    Reporter rep(pos_, quiet);
    ExprParser probe(table_, rep);
    std::size_t p = 0;
    one_term ? probe.get_term(m, p) : probe.get_expr(m, p);
    if (rep.errors() != 0 || nextchar(m, p) < m.size()) return std::nullopt;
    // A number is no name in C.
    for (std::size_t i = 0; i < m.size(); i = word_end(m, i) + 1)
        if (c_digit(at(m, i))) return std::nullopt;
    return m;
}

void HeaderImport::condition(std::string_view keyword, std::string& text, std::size_t pos) {
    const bool elif = keyword == "elif";
    if (elif && cond_->depth == 0) {
        cond_->do_elif(text, pos);  // reported
        return;
    }
    // Whether the condition decides anything: the text it stands in is on.
    const bool matters = elif ? cond_->if_flag[cond_->depth] == 0 : cond_->disable == 0;
    const std::string_view c = trimmed(std::string_view(text).substr(pos));
    if (keyword == "if" || elif) {
        if (auto n = c_number(c)) {
            // #if 0, #if 1: their value.
            const bool value = n->digits.find_first_not_of('0') != std::string_view::npos;
            elif ? cond_->branch(value) : cond_->open(value);
            return;
        }
    }
    auto m = readable(c, keyword == "ifndef");
    if (!m) {
        if (matters) skipped("condition not read: the block is skipped");
        if (!elif) cond_->open(false);
        cond_->skip_rest();
        return;
    }
    if (elif)
        cond_->do_elif(*m, 0);
    else if (keyword == "ifndef")
        cond_->do_ifndef(*m, 0);
    else
        cond_->do_if(*m, 0);
}

}  // namespace mekro
