#include "macro/define.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include "scan/marks.hpp"

namespace mekro {

namespace {

// The first bytes of the formal names, each once: the bytes where a
// parameter may begin.
struct Firsts {
    char byte[MAX_PARAMS];
    std::size_t n = 0;
    explicit Firsts(const std::vector<std::string>& mpar) {
        for (const std::string& p : mpar)
            if (!p.empty() && n < MAX_PARAMS && std::find(byte, byte + n, p[0]) == byte + n) byte[n++] = p[0];
    }
    std::string_view view() const { return {byte, n}; }
};

// Index of the first byte of p[0, n) that the encoder must decide on: a
// control byte, a tab, or a byte of firsts; n when there is none.
std::size_t find_decision(const char* p, std::size_t n, std::string_view firsts) {
    using detail::either, detail::eq;
    const auto decide = [firsts](auto x) {
        auto hit = either(detail::class_hit<bytes::CONTROL>(x), eq(x, '\t'));
        for (const char f : firsts) hit = either(hit, eq(x, f));
        return hit;
    };
    if (n >= 16) return detail::first_hit(p, n, decide);
    // A shorter run is looked at in one block of its own, zeros after it.
    char b[16] = {};
    std::memcpy(b, p, n);
    return detail::first_hit_padded(b, n, decide);
}

}  // namespace

std::size_t encode_body(std::string_view text, const std::vector<std::string>& mpar, std::string& out,
                        std::size_t limit, std::vector<WordEnd>* ends) {
    const Firsts firsts(mpar);
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        // Up to the next byte to decide on, the text stays as it is.
        const std::size_t run = std::min(find_decision(text.data() + i, text.size() - i, firsts.view()), limit - out.size());
        out.append(text, i, run);
        i += run;
        if (i >= text.size() || out.size() >= limit) break;
        char c = text[i];
        if (in_class(c, bytes::NAME)) {
            bool found = false;
            for (std::size_t k = 0; k < mpar.size(); ++k) {
                // Most bytes begin no parameter: their first bytes differ.
                if (mpar[k].empty() || mpar[k][0] != c) continue;
                std::size_t e = match(text, i, mpar[k]);
                if (e != NO_MATCH) {
                    if (ends != nullptr && i > 0 && in_class(text[i - 1], bytes::NAME)) {
                        std::size_t w = i;
                        while (w > 0 && in_class(text[w - 1], bytes::NAME)) --w;
                        ends->push_back({k, w, e});
                    }
                    out.push_back(static_cast<char>(PARAM_BASE + k));
                    i = e;
                    found = true;
                    break;
                }
            }
            if (found) continue;
        }
        // A tab becomes a blank; of the control bytes only the line break stays.
        if (c == '\t')
            out.push_back(' ');
        else if (!in_class(c, bytes::CONTROL) || c == LINE_BREAK)
            out.push_back(c);
        ++i;
    }
    return i;
}

std::optional<std::size_t> Definitions::read_formals(std::string_view s, std::size_t open) {
    std::size_t t = open;  // at the "(" or the "," before each formal name
    for (;;) {
        t = nextchar(s, t + 1);
        if (at(s, t) == '\0') {
            rep_.error("syntax", [&] { rep_.note(expected("a parameter name", s, t)); });
            return std::nullopt;
        }
        if (mpar_.size() == MAX_PARAMS) {
            rep_.error("too many parameter");
            return std::nullopt;
        }
        std::size_t fe = word_end(s, t);
        mpar_.emplace_back(s.substr(t, fe - t));
        t = nextchar(s, fe);
        if (ext_) t = read_default(s, t);
        if (at(s, t) != ',') break;
        if (ext_ && mpar_.back() == "...") {
            rep_.error("syntax", [&] { rep_.note(expected("\")\" after \"...\"", s, t)); });
            return std::nullopt;
        }
    }
    if (ext_ && !mpar_.empty() && mpar_.back() == "...") {
        // The rest of the arguments, and a hidden parameter for their number.
        if (mpar_.size() == MAX_PARAMS) {
            rep_.error("too many parameter");
            return std::nullopt;
        }
        mpar_.back() = "__VA_ARGS__";
        mpar_.emplace_back("__VA_COUNT__");
        defaults_.emplace_back();
        variadic_ = true;
    }
    if (at(s, t) != ')')
        rep_.error("syntax", [&] { rep_.note(expected("\",\" or \")\" after the parameter " + quoted(mpar_.back()), s, t)); });
    return t < s.size() ? nextchar(s, t + 1) : t;
}

std::size_t Definitions::read_default(std::string_view s, std::size_t t) {
    defaults_.emplace_back();
    if (at(s, t) != '=') return t;
    const std::size_t from = nextchar(s, t + 1);
    std::size_t e = from;
    for (bool q = false; e < s.size(); ++e) {
        if (s[e] == MEKRO_RULES.quote)
            q = !q;
        else if (!q && (s[e] == ',' || s[e] == ')'))
            break;
    }
    std::size_t b = e;
    while (b > from && in_class(s[b - 1], bytes::BLANK)) --b;
    defaults_.back() = std::string(s.substr(from, b - from));
    return e;
}

MacroArgs Definitions::take_args() {
    MacroArgs args;
    args.variadic = variadic_;
    args.lines = lines_;
    // A macro with no default keeps none, not a row of empty ones.
    if (!defaults_.empty() && std::any_of(defaults_.begin(), defaults_.end(), [](const auto& d) { return d.has_value(); }))
        args.defaults = std::move(defaults_);
    return args;
}

std::optional<int> Definitions::read_macro_def(std::string_view s, std::size_t& j) {
    std::size_t e = word_end(s, j);
    name_.assign(s.substr(j, e - j));
    mpar_.clear();
    defaults_.clear();
    variadic_ = lines_ = false;
    const char c = at(s, e);
    std::optional<std::size_t> rest;
    if (c == '(')
        rest = read_formals(s, e);
    else if (c == '\0')
        rest = e;
    else if (in_class(c, bytes::BLANK))
        rest = nextchar(s, e + 1);
    else
        rep_.error("syntax", [&] {
            rep_.note(expected("\"(\", a blank or the end of the line after the macro name " + quoted(name_), s, e));
        });
    if (!rest) return std::nullopt;
    if (table_.full()) {
        rep_.error("too many defines");
        return std::nullopt;
    }
    if (const std::size_t k = table_.search_def(name_); k != NO_MATCH) {
        rep_.error("redefined macro", [&] {
            // A macro without an origin came from the command line.
            const MacroOrigin* o = table_[k].origin.get();
            rep_.note_at(o ? std::string_view(o->file) : COMMAND_LINE, o ? o->line : 0, name_ + " is defined here");
        });
        return std::nullopt;
    }
    j = *rest;
    return c == '(' ? static_cast<int>(mpar_.size()) - 1 : -1;
}

std::size_t Definitions::encode(std::string_view text, std::string& out, std::size_t limit) {
    if (!warn) return encode_body(text, mpar_, out, limit);
    std::vector<WordEnd> ends;
    const std::size_t reached = encode_body(text, mpar_, out, limit, &ends);
    warn_word_ends(text, ends);
    return reached;
}

void Definitions::warn_word_ends(std::string_view text, const std::vector<WordEnd>& ends) {
    std::vector<std::string_view> told;
    for (const WordEnd& w : ends) {
        const std::string_view word = text.substr(w.word, w.end - w.word);
        if (std::find(told.begin(), told.end(), word) != told.end()) continue;
        told.push_back(word);
        const std::string& p = mpar_[w.param];
        std::string m = "parameter '";
        m.append(p).append("' also replaces the end of '").append(word);
        m.append("'; give it a name that ends no word, such as '").append(p).append("_'");
        rep_.warning(m);
    }
}

namespace {

// Where the part of a loop line ends that parameters do not touch: its
// keyword, and for #for its NAME and "in" too (a parameter n would take
// the n of "in", or a parameter t the end of "rept", as a parameter a
// takes the end of "lda").
std::size_t loop_fixed_part(std::string_view l) {
    const std::size_t k = nextchar(l, nextchar(l, 0) + 1);
    const std::size_t e = word_end(l, k);
    if (l.substr(k, e - k) != "for") return e;
    const std::size_t i = nextchar(l, word_end(l, nextchar(l, e)));
    const std::size_t ie = word_end(l, i);
    return l.substr(i, ie - i) == "in" ? ie : e;
}

}  // namespace

std::size_t Definitions::encode_line(std::string_view l, std::string& out, std::size_t limit, bool loop) {
    if (!loop) return encode(l, out, limit);
    const std::size_t fixed = encode_body(l.substr(0, loop_fixed_part(l)), {}, out, limit);
    return fixed + encode(l.substr(fixed), out, limit);
}

void Definitions::check_name(std::string_view written) {
    if (written == name_) return;
    std::string m = "'";
    m.append(written).append("' is a macro, so this line defines '").append(name_);
    m.append("'; write #undef ").append(written).append(" before it");
    rep_.warning(m);
}

void Definitions::define(std::string& line, std::size_t pos, bool begindef) {
    std::size_t q = nextchar(line, pos);
    // The name as written, before the expansion of the line.
    const std::string written = warn ? line.substr(q, word_end(line, q) - q) : std::string();
    const bool lines = expander_.process_line(line, q);
    if (q >= line.size()) {
        rep_.error("missing argument");
        return;
    }
    if (!read_macro_def(line, q)) return;
    // A call of a macro that holds loops makes this one hold them too.
    lines_ = lines;
    if (warn) check_name(written);
    std::shared_ptr<MacroOrigin> origin;
    if (rep_.notes()) origin = std::make_shared<MacroOrigin>(MacroOrigin{std::string(rep_.current_name()), rep_.current_line(), {}});
    std::string body;
    if (!begindef) {
        // The body and the zeros the table keeps after it, in one allocation.
        body.reserve(line.size() - q + TextBuffer::READABLE);
        encode(std::string_view(line).substr(q), body);
    } else {
        if (!ends_operands(line, q))
            rep_.error("syntax", [&] {
                rep_.note(expected("the end of the line after the #begindef header", line, nextchar(line, q)));
            });
        read_body(body, origin.get());
    }
    table_.append(std::move(name_), std::move(body), static_cast<int>(mpar_.size()), take_args(), std::move(origin));
    name_.clear();
}

bool Definitions::body_directive(std::string_view l, std::size_t hash) {
    std::size_t k = match(l, nextchar(l, hash + 1), "enddef");
    if (k != NO_MATCH) {
        if (!ends_operands(l, k))
            rep_.error("syntax", [&] { rep_.note(expected("the end of the line after #enddef", l, nextchar(l, k))); });
        return true;
    }
    // Under --ext a loop's lines are lines of the body.
    if (ext_ && loop_line(l)) return false;
    if (!assembler_line || !assembler_line(l, hash)) rep_.error("#directive in macro-definition");
    return false;
}

void Definitions::read_body(std::string& body, MacroOrigin* origin) {
    body.reserve(MAX_BODY + 1);
    const std::size_t max = max_body_;
    bool seen_end = false;
    // Set when a line, or the end of one, found no room: the body then
    // lost text even if the trailing line break leaves it 999 bytes long.
    bool dropped = false;
    while (reader_.readline(lbuf2_) != -1) {
        std::size_t f = nextchar(lbuf2_, 0);
        bool directive = at(lbuf2_, f) == expander_.lexer().rules().directive;
        if (directive && body_directive(lbuf2_, f)) {
            seen_end = true;
            break;
        }
        const bool loop = directive && ext_ && loop_line(lbuf2_);
        if (loop) {
            directive = false;
            lines_ = true;
        }
        // The assembler's line is kept, neither expanded nor cut.
        const bool kept = directive && assembler_line && assembler_line(lbuf2_, f);
        // Every body line is expanded, so its reports stand, also when the
        // body is full and nothing of it is stored.
        if (!directive && on_body_line) on_body_line(lbuf2_, f);
        if (!directive && expander_.process_line(lbuf2_, 0)) lines_ = true;
        if (origin) {
            const std::size_t lines = 1 + static_cast<std::size_t>(std::count(lbuf2_.begin(), lbuf2_.end(), LINE_BREAK));
            origin->body_lines.insert(origin->body_lines.end(), directive ? 1 : lines, rep_.current_line());
        }
        if (body.size() >= max) {
            dropped = true;
            continue;
        }
        if ((!directive || kept) && encode_line(lbuf2_, body, max, loop) < lbuf2_.size()) dropped = true;
        if (body.size() < max) body.push_back(LINE_BREAK);
    }
    if (!seen_end)
        rep_.error("begindef without enddef", [&] {
            rep_.note_at(origin->file, origin->line, "#begindef " + name_ + " opened here has no #enddef");
        });
    if (!body.empty() && body.back() == LINE_BREAK) body.pop_back();
    if (body.size() == max || dropped) rep_.error("macro too long");
}

void Definitions::skip_body() {
    std::string file;
    const long long line = rep_.current_line();
    if (rep_.notes()) file = rep_.current_name();
    while (reader_.readline(lbuf2_) != -1) {
        std::size_t f = nextchar(lbuf2_, 0);
        if (at(lbuf2_, f) == expander_.lexer().rules().directive && body_directive(lbuf2_, f)) return;
    }
    rep_.error("begindef without enddef",
               [&] { rep_.note_at(file, line, "#begindef opened here (in a skipped block) has no #enddef"); });
}

void Definitions::undef(std::string& line, std::size_t pos) {
    std::size_t q = nextchar(line, pos);
    if (q >= line.size()) {
        rep_.error("missing argument");
        return;
    }
    std::size_t e = word_end(line, q);
    if (!ends_operands(line, e)) {
        rep_.error("syntax", [&] {
            rep_.note(expected("the end of the line after the name " + quoted(line.substr(q, e - q)), line, nextchar(line, e)));
        });
        return;
    }
    std::size_t k = table_.search_def(std::string_view(line).substr(q, e - q));
    if (k != NO_MATCH) table_.remove(k);
}

void Definitions::predefine(std::string_view name, std::string_view body) {
    std::string encoded;
    encode_body(body, {}, encoded);
    table_.append(std::string(name), std::move(encoded), 0);
}

}  // namespace mekro
