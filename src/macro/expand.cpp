#include "macro/expand.hpp"

#include <optional>

#include "base/decimal.hpp"
#include "scan/items.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/compiler.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

namespace {
// What the scan must decide on besides words: a remark, a string or a
// backslash by mekro's row, and by any row.
constexpr ByteClass PLAIN_STOPS = stop_classes(MEKRO_RULES);
constexpr ByteClass ANY_STOPS = any_string_stop_classes() | bytes::REMARK;
// Where a scan inside a string stops: its end and a backslash by the row
// or by any row, and a '%' (for Result::percent).
constexpr ByteClass PLAIN_STRING_STOPS = string_stop_classes(MEKRO_RULES) | bytes::PERCENT;
constexpr ByteClass ANY_STRING_STOPS = any_string_stop_classes() | bytes::PERCENT;
// The parameters of m that a call gives one by one: all but the rest of a
// "..." and the number of its items.
std::size_t named_params(const Macro& m) { return static_cast<std::size_t>(m.parcount) - (m.args.variadic ? 2 : 0); }
// A number of parameters, in words.
std::string parameters(long long n) { return std::to_string(n) + (n == 1 ? " parameter" : " parameters"); }
// step reads mekro's row built in: a backslash protects the next byte
// anywhere, a protected backslash too, and no apostrophe opens anything.
static_assert(MEKRO_RULES.escapes == Escapes::chained && MEKRO_RULES.constants == Constants::none);
}  // namespace

std::string_view Expander::padded_copy(std::string_view s) {
    // The scan reads 64 bytes past the text, and copies read past what they
    // copy: a text without such room is scanned in a copy.
    in_.clear();
    in_.append(s);
    *in_.room(1) = '\0';
    return in_.view();
}

std::size_t Expander::words_cut(std::string_view s) const {
    // What makes a line simple under any row, with remarks cut, but for the
    // '%', which only Result::percent looks at: a stop that is no remark to
    // cut (an apostrophe the row does not read, a ';' of kept remarks) only
    // sends the text the whole scan's way.
    const auto stop = [](auto x) { return detail::class_hit<simple_stops(true, true) & ~bytes::PERCENT>(x); };
    const std::size_t cut = detail::first_hit_padded(s.data(), s.size(), stop);
    if (cut < s.size() && !(s[cut] == lexer_.rules().remark && remove_remarks_ && lexer_.remark_end(s, cut) == s.size()))
        return NO_MATCH;
    return cut;
}

bool Expander::process_line(std::string& line, std::size_t from) {
    if (from >= line.size()) return false;
    const std::string_view s = padded_copy(std::string_view(line).substr(from));
    // Most texts hold words alone up to their remark or end: the word
    // scan takes them, every other the whole scan.
    const std::size_t cut = words_cut(s);
    const Result r = cut != NO_MATCH ? expand_words(s, 0, cut) : expand(s, true);
    if (!r.changed) {
        line.resize(from + r.cut);
    } else {
        line.resize(from);
        line.append(out_.view());
    }
    const bool l = lines_;
    lines_ = false;
    return l;
}

Expander::Result Expander::expand(std::string_view s, bool padded) {
    if (!padded) s = padded_copy(s);
    Scan sc{s, Result{s.size(), false, false}};
    sc.words = table_.defcount() != 0;
    out_.clear();
    scan(sc);
    return finish(sc);
}

MEKRO_FLATTEN Expander::Result Expander::expand_words(std::string_view s, std::size_t first, std::size_t cut,
                                                      std::uint64_t f) {
    Scan sc{s, Result{cut, false, false}};
    sc.words = table_.defcount() != 0;
    sc.i = first;
    out_.clear();
    // No stop to look for before cut: windows without a byte that begins a
    // macro's name are passed over.
    if (sc.words) window_run<0, true>(sc, cut, f);
    // An abandoned call keeps the rest of the line, its remark too.
    if (sc.done) sc.r.cut = s.size();
    if (sc.i > cut && !sc.done) {
        sc.r.cut = s.size();
        scan(sc);
    }
    return finish(sc);
}

void Expander::scan(Scan& sc) {
    if (!lexer_.mekro()) return scan_by_rules(sc);
    const std::string_view s = sc.s;
    while (sc.i < s.size() && !sc.done) {
        if (!sc.escaped && !sc.in_string) {
            plain_run<PLAIN_STOPS>(sc);
            if (sc.i >= s.size() || sc.done) break;
        }
        step(sc);
    }
}

Expander::Result Expander::finish(Scan& sc) {
    if (sc.r.changed) {
        out_.append_padded(sc.s.data() + sc.copied, std::min(sc.r.cut, sc.s.size()) - sc.copied);
        check_size();
    }
    return sc.r;
}

void Expander::step(Scan& sc) {
    // One byte where the plain run stopped, or where a backslash or a string
    // protects it.
    const std::string_view s = sc.s;
    if (sc.in_string && !sc.escaped) {
        // Inside a string only its end, a backslash and a '%' (for
        // Result::percent) matter.
        sc.i += find_class<PLAIN_STRING_STOPS>(s.data() + sc.i, s.size() - sc.i);
        if (sc.i >= s.size()) return;
    }
    const ByteClass k = byte_class(s[sc.i]);
    if (k & bytes::NAME) {
        // A protected byte or text inside a string. A byte after a
        // backslash starts no lookup, but the one after it may.
        sc.i = sc.escaped ? sc.i + 1 : word_end(s, sc.i);
        sc.escaped = false;
        return;
    }
    if ((k & bytes::REMARK) && remove_remarks_ && !sc.escaped && !sc.in_string) {
        sc.r.cut = sc.i;
        sc.done = true;
        return;
    }
    if ((k & bytes::QUOTE) && !sc.escaped) sc.in_string = !sc.in_string;
    sc.r.percent |= (k & bytes::PERCENT) != 0;
    sc.escaped = (k & bytes::BACKSLASH) != 0;
    ++sc.i;
}

void Expander::scan_by_rules(Scan& sc) {
    // The scan starts outside strings.
    const std::string_view s = sc.s;
    LexState st;
    while (sc.i < s.size() && !sc.done) {
        if (!Lexer::inside(st)) {
            plain_run<ANY_STOPS>(sc);
            if (sc.i >= s.size() || sc.done) break;
        }
        step_by_rules(sc, st);
    }
}

void Expander::step_by_rules(Scan& sc, LexState& st) {
    // One byte where the plain run stopped, or one the lexer reads as in
    // a string or constant.
    const std::string_view s = sc.s;
    if (st.close != 0 && !st.escaped) {
        // Inside a string only its end, a backslash and a '%' matter.
        sc.i += find_class<ANY_STRING_STOPS>(s.data() + sc.i, s.size() - sc.i);
        if (sc.i >= s.size()) return;
    }
    const char c = s[sc.i];
    sc.r.percent |= in_class(c, bytes::PERCENT);
    if (lexer_.step(st, c) && c == lexer_.rules().remark && remove_remarks_) {
        const std::size_t end = lexer_.remark_end(s, sc.i);
        if (end < s.size()) {
            // Code follows the remark (xa's ':'): the remark goes, the scan
            // reads on from its end.
            sc.r.changed = true;
            out_.append_padded(s.data() + sc.copied, sc.i - sc.copied);
            sc.i = sc.copied = end;
            return;
        }
        sc.r.cut = sc.i;
        sc.done = true;
        return;
    }
    ++sc.i;
}

template <ByteClass Stops>
void Expander::plain_run(Scan& sc) {
    // No backslash protects the byte at i and no string is open: up to the
    // next byte that changes that (or starts a remark), only words matter.
    window_run<Stops, false>(sc, sc.s.size());
}

template <ByteClass Stops, bool Firsts>
void Expander::window_run(Scan& sc, std::size_t end, std::uint64_t first_firsts) {
    // The text up to end goes 64 bytes at a time, sorted into class bits
    // once, and every word is looked up at its first byte; the run ends at
    // the first byte of Stops. A call reads only its own text, so the bits
    // stay good for what follows it. Firsts: only words that begin with a
    // byte between the least and the greatest first byte of the macros'
    // names are looked up, and a window without one is passed over.
    const std::string_view s = sc.s;
    bool first_window = true;
    while (sc.i < end) {
        const std::size_t base = sc.i;
        const std::size_t len = std::min<std::size_t>(end - base, 64);
        const std::uint64_t valid = len == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << len) - 1;
        const char* p = s.data() + base;
        std::uint64_t firsts = ~std::uint64_t{0};
        if constexpr (Firsts) {
            firsts = first_window ? first_firsts : window_firsts(p, len, valid);
            first_window = false;
            // A word that runs on past the window is not passed over.
            if (firsts == 0 && (len < 64 || !in_class(p[63], bytes::NAME))) {
                sc.i = base + len;
                continue;
            }
        }
        // Most lines are short: their bits come from the first 16 or 32
        // bytes.
        const Bits64 bits = len <= 16   ? classify<Stops, 1>(p, valid, sc.words)
                            : len <= 32 ? classify<Stops, 2>(p, valid, sc.words)
                                        : classify<Stops, 4>(p, valid, sc.words);
        while (sc.i < base + len && !sc.done) {
            const std::uint64_t from = ~std::uint64_t{0} << (sc.i - base);
            const std::uint64_t stops = bits.stop & from;
            const std::uint64_t before = (stops ? (stops & (~stops + 1)) - 1 : valid) & from;
            if constexpr (Stops != 0) sc.r.percent |= (bits.percent & before) != 0;
            if (sc.words && words(sc, base, bits.name & before, firsts)) continue;
            if (stops) {
                sc.i = base + static_cast<std::size_t>(std::countr_zero(stops));
                return;
            }
            // A word that runs on past the window and was not looked up
            // (Firsts) cannot begin a call.
            sc.i = len == 64 && (bits.name >> 63) ? word_end(s, base + 64) : base + len;
        }
        if (sc.done) return;
    }
}

template <ByteClass Stops, unsigned Groups>
Expander::Bits64 Expander::classify(const char* p, std::uint64_t valid, bool words) {
    Bits64 b{0, 0, 0};
    if constexpr (Stops != 0) {
        b.stop = class_bits64<Stops, 256, Groups>(p) & valid;
        b.percent = class_bits64<bytes::PERCENT, 256, Groups>(p);
    }
    if (words) b.name = names<Groups>(p, valid);
    return b;
}

template <unsigned Groups>
std::uint64_t Expander::names(const char* p, std::uint64_t valid) {
    // A byte from 128 on is seldom there, and seldom a letter.
    if (class_bits64<bytes::HIGH, 256, Groups>(p) & valid) return class_bits64<bytes::NAME, 256, Groups>(p) & valid;
    return class_bits64<bytes::NAME, 128, Groups>(p) & valid;
}


bool Expander::words(Scan& sc, std::size_t base, std::uint64_t name, std::uint64_t firsts) {
    // The words that begin at the bits of name (bit k for byte base + k)
    // and at a bit of firsts: true when the scan goes on at
    // sc.i (a call was expanded or abandoned, or a word ran on past the 64
    // bytes).
    for (std::uint64_t starts = name & ~(name << 1) & firsts; starts != 0; starts &= starts - 1) {
        const unsigned a = static_cast<unsigned>(std::countr_zero(starts));
        const unsigned l = static_cast<unsigned>(std::countr_zero(~(name >> a)));
        if (a + l == 64) return run_on(sc, base + a);
        if (lookup(sc, base + a, base + a + l)) return true;
    }
    return false;
}

bool Expander::run_on(Scan& sc, std::size_t w) {
    // A word that runs on past the 64 bytes: the scan goes on after it.
    const std::size_t e = word_end(sc.s, w);
    if (!lookup(sc, w, e)) sc.i = e;
    return true;
}

bool Expander::lookup(Scan& sc, std::size_t w, std::size_t e) {
    // The byte after a scanned text is never '(' (see expand).
    const MacroTable::Callee* c = table_.calls(sc.s.substr(w, e - w), sc.s.data()[e]);
    if (c == nullptr) return false;
    call(sc, *c, w, e);
    return true;
}

void Expander::call(Scan& sc, const MacroTable::Callee& c, std::size_t w, std::size_t e) {
    sc.r.changed = true;
    out_.append_padded(sc.s.data() + sc.copied, w - sc.copied);
    const std::size_t begin = out_.size();
    const std::size_t after = expand_call(c, sc.s, e);
    if (spans_ != nullptr && after != ABANDONED) [[unlikely]]
        traced(begin, c.index);
    if (after == ABANDONED) {
        // The call and the rest of the line stay as they are.
        sc.r.percent |= sc.s.find(MEKRO_RULES.group, w) != std::string_view::npos;
        sc.copied = w;
        sc.i = sc.s.size();
        sc.done = true;
        return;
    }
    // The arguments and the body may bring a '%' in.
    sc.r.percent |= c.percent || find_percent_padded(sc.s.data() + e, after - e) != after - e;
    sc.i = sc.copied = after;
}

std::size_t Expander::expand_call(const MacroTable::Callee& c, std::string_view s, std::size_t name_end) {
    if (c.parcount == 0) {
        if (c.special) [[unlikely]]
            return special_call(c, s, name_end);
        // A body without references: one piece.
        put_body(table_[static_cast<std::size_t>(c.index)]);
        return name_end;
    }
    std::size_t p = arguments(c, s, name_end);
    if (p == ABANDONED) return p;
    const char end = at(s, p);
    if (end == ',') {
        rep_.error("too many parameters", [&] { count_notes(c, s, name_end); });
        return ABANDONED;
    }
    if (end != ')') {
        rep_.error("syntax", [&] { unclosed_note(c, s, p); });
        return ABANDONED;
    }
    put_body(table_[static_cast<std::size_t>(c.index)]);
    return p + 1;
}

std::size_t Expander::arguments(const MacroTable::Callee& callee, std::string_view s, std::size_t p) {
    // One quote state for the whole argument list.
    if (!lexer_.mekro()) return arguments_by_rules(callee, s, p);
    bool q = false;
    return arguments(callee, s, p, q);
}

std::size_t Expander::arguments_by_rules(const MacroTable::Callee& callee, std::string_view s, std::size_t p) {
    LexState q;
    return arguments(callee, s, p, q);
}

template <class State>
std::size_t Expander::arguments(const MacroTable::Callee& callee, std::string_view s, std::size_t p, State& q) {
    const std::size_t paren = p;
    for (int a = 0; a < callee.parcount; ++a) {
        const char c = at(s, p);
        if (c == ')') {
            rep_.error("missing parameter", [&] { count_notes(callee, s, paren); });
            return ABANDONED;
        }
        if (c != ',' && !(a == 0 && c == '(')) {
            rep_.error("syntax", [&] { unclosed_note(callee, s, p); });
            return ABANDONED;
        }
        const std::size_t start = p + 1 + skip_blanks_padded(s.data() + p + 1, s.size() - (p + 1));
        p = argument_end(s, start, q);
        if (p >= s.size() && open(q)) rep_.error("unterminated string");
        std::string_view arg = s.substr(start, p - start);
        const char quote = quote_of(q);
        if (arg.size() >= 2 && arg.front() == quote && arg.back() == quote) arg = arg.substr(1, arg.size() - 2);
        args_[a] = arg;
    }
    return p;
}

std::size_t Expander::special_call(const MacroTable::Callee& c, std::string_view s, std::size_t name_end) {
    const Macro& m = table_[static_cast<std::size_t>(c.index)];
    if (m.parcount > 0 && at(s, name_end) != '(') {
        // No call: the name stays as it is.
        out_.append(m.name);
        return name_end;
    }
    lines_ |= m.args.lines;
    if (m.parcount == 0) {
        put_body(m);
        return name_end;
    }
    const std::size_t p = bind(m, s, name_end);
    if (p == ABANDONED) return p;
    put_body(m);
    return p + 1;
}

std::size_t Expander::bind(const Macro& m, std::string_view s, std::size_t p) {
    if (!lexer_.mekro()) {
        LexState q;
        return bind(m, s, p, q);
    }
    bool q = false;
    return bind(m, s, p, q);
}

template <class State>
std::size_t Expander::one_argument(std::string_view s, std::size_t from, State& q, std::string_view& given) {
    const std::size_t start = nextchar(s, from);
    const std::size_t p = argument_end(s, start, q);
    if (p >= s.size() && open(q)) rep_.error("unterminated string");
    given = s.substr(start, p - start);
    return p;
}

template <class State>
std::size_t Expander::bind(const Macro& m, std::string_view s, std::size_t p, State& q) {
    Given g;
    p = read_given(m, s, p, q, g);
    if (p == ABANDONED || !put_given(m, g)) return ABANDONED;
    return p;
}

template <class State>
std::size_t Expander::read_given(const Macro& m, std::string_view s, std::size_t p, State& q, Given& g) {
    const std::size_t named = named_params(m);
    const std::size_t paren = p;
    if (at(s, nextchar(s, p + 1)) == ')') return nextchar(s, p + 1);
    // p stands at the "(" or at the "," before each argument.
    for (; g.n < named; ++g.n) {
        std::string_view arg;
        p = one_argument(s, p + 1, q, arg);
        const char quote = lexer_.rules().quote;
        if (arg.size() >= 2 && arg.front() == quote && arg.back() == quote) arg = arg.substr(1, arg.size() - 2);
        g.arg[g.n] = arg;
        if (at(s, p) != ',') {
            ++g.n;
            break;
        }
    }
    if (at(s, p) == ',' && !m.args.variadic) {
        rep_.error("too many parameters", [&] {
            given_notes(m, count_arguments(s, paren));
        });
        return ABANDONED;
    }
    if (at(s, p) == ',' || (named == 0 && at(s, p) == '(')) {
        // The rest, commas and parentheses in pairs included.
        const std::size_t start = nextchar(s, p + 1);
        p = rest_end(s, start, q);
        if (p >= s.size() && open(q)) rep_.error("unterminated string");
        g.arg[named] = s.substr(start, p - start);
    }
    if (at(s, p) == ')') return p;
    rep_.error("syntax", [&] { rep_.note(expected("\")\" to end the arguments of " + m.name, s, p)); });
    return ABANDONED;
}

bool Expander::put_given(const Macro& m, const Given& g) {
    const MacroArgs& x = m.args;
    const std::size_t named = named_params(m);
    for (std::size_t a = g.n; a < named; ++a) {
        if (x.default_of(a)) continue;
        rep_.error("missing parameter", [&] { given_notes(m, static_cast<int>(g.n)); });
        return false;
    }
    // Every argument is copied into bound_, which has room after it, and
    // then looked at there.
    bound_.clear();
    std::size_t from[MAX_PARAMS + 1];
    auto put = [&](std::size_t a, std::string_view text) {
        from[a] = bound_.size();
        bound_.append(text);
        from[a + 1] = bound_.size();
    };
    for (std::size_t a = 0; a < named; ++a) put(a, g.arg[a] ? *g.arg[a] : std::string_view(*x.default_of(a)));
    if (x.variadic) {
        const std::string* rest_default = x.default_of(named);
        const std::string_view rest = g.arg[named] ? *g.arg[named] : rest_default ? std::string_view(*rest_default) : "";
        put(named, rest);
        std::string count;
        append_decimal(count, static_cast<long long>(count_items(rest, lexer_)));
        put(named + 1, count);
    }
    const std::string_view all = bound_.view();
    for (std::size_t a = 0; a < static_cast<std::size_t>(m.parcount); ++a) args_[a] = all.substr(from[a], from[a + 1] - from[a]);
    return true;
}

template <class State>
std::size_t Expander::rest_end(std::string_view s, std::size_t p, State& q) const {
    int depth = 0;
    for (; p < s.size(); ++p) {
        const char c = s[p];
        if (!free_byte(q, c)) continue;
        if (c == '(') ++depth;
        if (c != ')') continue;
        if (depth == 0) return p;
        --depth;
    }
    return p;
}

bool Expander::free_byte(bool& q, char c) const {
    if (c == MEKRO_RULES.quote) q = !q;
    return !q && c != MEKRO_RULES.quote;
}

bool Expander::free_byte(LexState& q, char c) const { return lexer_.step(q, c) && !Lexer::inside(q); }

std::size_t Expander::argument_end(std::string_view s, std::size_t p, bool& q) const {
    // Only a '"', a ',' and a ')' matter here: a backslash protects
    // nothing in an argument list.
    for (;; ++p) {
        p += find_any_padded(s.data() + p, s.size() - p, MEKRO_RULES.quote, ',', ')');
        if (p >= s.size()) return p;
        if (s[p] == MEKRO_RULES.quote)
            q = !q;
        else if (!q)
            return p;
    }
}

std::size_t Expander::argument_end(std::string_view s, std::size_t p, LexState& q) const {
    for (; p < s.size(); ++p)
        if (lexer_.step(q, s[p]) && (s[p] == ',' || s[p] == ')')) return p;
    return p;
}

void Expander::traced(std::size_t begin, int index) { spans_->push_back({begin, out_.size(), index}); }

template <class State>
int Expander::count_arguments(std::string_view s, std::size_t open, State q) const {
    int given = 1;
    for (std::size_t p = argument_end(s, open + 1, q); p < s.size() && s[p] == ','; p = argument_end(s, p + 1, q))
        ++given;
    return given;
}

int Expander::count_arguments(std::string_view s, std::size_t open) const {
    return lexer_.mekro() ? count_arguments(s, open, false) : count_arguments(s, open, LexState{});
}

void Expander::count_notes(const MacroTable::Callee& c, std::string_view s, std::size_t open) {
    // The arguments counted as the call reads them.
    const int given = count_arguments(s, open);
    const Macro& m = table_[static_cast<std::size_t>(c.index)];
    rep_.note(m.name + " takes " + parameters(m.parcount) + ", the call gives " + std::to_string(given));
    defined_note(m);
}

void Expander::given_notes(const Macro& m, int given) {
    // The parameters a call must give, of a macro with defaults or "...".
    const MacroArgs& x = m.args;
    const std::size_t named = named_params(m);
    std::size_t bare = 0;
    for (std::size_t a = 0; a < named; ++a) bare += x.default_of(a) ? 0 : 1;
    std::string t = m.name + " takes " + parameters(static_cast<long long>(named));
    if (bare < named) t += ", " + std::to_string(bare) + " of them without a default";
    if (x.variadic) t += ", and \"...\"";
    rep_.note(t + ", the call gives " + std::to_string(given));
    defined_note(m);
}

void Expander::defined_note(const Macro& m) {
    // A macro without an origin came from the command line.
    if (m.origin)
        rep_.note_at(m.origin->file, m.origin->line, m.name + " is defined here");
    else
        rep_.note_at(COMMAND_LINE, 0, m.name + " is defined here");
}

void Expander::unclosed_note(const MacroTable::Callee& c, std::string_view s, std::size_t p) {
    const Macro& m = table_[static_cast<std::size_t>(c.index)];
    rep_.note(expected("\")\" to end the arguments of " + m.name, s, p));
}

void Expander::put_body(const Macro& m) {
    // The text between references in one piece each. The table keeps room
    // after every body (MacroTable::append), and the arguments lie in the
    // scanned text, which has room after it.
    const char* body = m.body.data();
    std::size_t b = 0;
    for (const std::uint32_t r : m.refs) {
        out_.append_padded(body + b, r - b);
        const std::size_t ref = static_cast<unsigned char>(body[r]) - PARAM_BASE;
        if (ref < static_cast<std::size_t>(m.parcount)) out_.append_padded(args_[ref].data(), args_[ref].size());
        check_size();
        b = r + 1;
    }
    out_.append_padded(body + b, m.body.size() - b);
    check_size();
}

}  // namespace mekro
