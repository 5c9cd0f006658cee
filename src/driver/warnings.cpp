#include "driver/warnings.hpp"

namespace mekro {

namespace {

// A body of several lines whose first line begins with a label: a name or
// a label group in its first column, and after it a ':' or an '='. A first
// line of an instruction in the first column is meant to take the call's
// indentation.
bool begins_with_label(const LexRules& r, std::string_view body) {
    if (body.find(LINE_BREAK) == std::string_view::npos) return false;
    std::size_t e = word_end(body, 0);
    if (e == 0 && body.starts_with(std::string(2, r.group))) {
        e = body.find(std::string(2, r.group), 2);
        e = e == std::string_view::npos ? 0 : e + 2;
    }
    if (e == 0) return false;
    if (at(body, e) == lex::LABEL_END) return true;
    e = nextchar(body, e);
    return at(body, e) == lex::ASSIGN && at(body, e + 1) != lex::ASSIGN;
}

}  // namespace

void Warnings::indented_call(std::string_view line, std::size_t first) {
    const std::size_t e = word_end(line, first);
    if (e == first) return;
    const std::string_view name = line.substr(first, e - first);
    const std::size_t k = table_.search_def(name);
    if (k == NO_MATCH) return;
    const Macro& m = table_[k];
    if ((m.parcount != 0 && at(line, e) != '(') || !begins_with_label(lexer_.rules(), m.body)) return;
    std::string t = "the body of '";
    t.append(name).append("' begins with a label, which gets this line's indentation; write the call at the line's start");
    rep_.warning(t, pos_.line);
}

void Warnings::joined(std::string_view so_far) {
    // Under an assembler's rules the line joins as the assembler joins it.
    if (lexer_.own_rules() && lexer_.remark_at(so_far) != std::string_view::npos)
        rep_.warning("remark ends in a backslash: the next line joins it; end the remark with another byte, or give "
                     "--syntax=ASM",
                     pos_.line);
}

const char* Warnings::lexical_trap(std::string_view line, bool remarks) const {
    const LexRules& r = lexer_.rules();
    LexState st;
    // Apostrophes pair as an assembler's character constants and strings
    // do; open: one has opened and none closed it, at opened.
    bool open = false;
    std::size_t opened = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (st.close == r.quote && st.escaped && c == r.quote && r.escapes != Escapes::none)
            return "a backslash keeps '\"' from closing the string; where the assembler reads no escapes, give "
                   "--syntax=ASM, or write the backslash as $5c";
        if (!lexer_.step(st, c)) continue;
        if (c == r.apostrophe) {
            open = !open;
            opened = i;
        } else if (c == r.remark && remarks) {
            return open ? remark_trap(line, i, st, opened + 1 == i) : nullptr;
        } else if (open && opened + 1 == i && c == r.quote && at(line, i + 1) == r.apostrophe) {
            return "'\"' in a character literal starts a string; write $22, or give --syntax=ASM";
        }
    }
    return nullptr;
}

const char* Warnings::remark_trap(std::string_view line, std::size_t i, LexState st, bool first) const {
    const LexRules& r = lexer_.rules();
    if (first && at(line, i + 1) == r.apostrophe)
        return "';' in a character literal starts a remark; write $3b, or give --syntax=ASM";
    // An apostrophe that the remark hides and that would close the string.
    while (++i < line.size())
        if (lexer_.step(st, line[i]) && line[i] == r.apostrophe)
            return "';' between apostrophes starts a remark and cuts the string; give --syntax=ASM";
    if (first) return "';' after an apostrophe starts a remark and cuts the constant; write $3b, or give --syntax=dasm";
    return nullptr;
}

void Warnings::text_line(std::string_view line, bool remarks) {
    // An assembler's row reads strings and constants as that assembler
    // does: only mekro's own rules hide text from it.
    if (!lexer_.own_rules()) return;
    if (const char* trap = lexical_trap(line, remarks)) rep_.warning(trap, pos_.line);
}

}  // namespace mekro
