#include "driver/warnings.hpp"

namespace mekro {

namespace {

// The character literal 'c' stands at i, apostrophes around c.
bool literal(const LexRules& r, std::string_view line, std::size_t i, char c) {
    return i + 2 < line.size() && line[i] == r.apostrophe && line[i + 1] == c && line[i + 2] == r.apostrophe;
}

}  // namespace

void Warnings::joined(std::string_view so_far) {
    // Under an assembler's rules the line joins as the assembler joins it.
    if (lexer_.own_rules() && lexer_.remark_at(so_far) != std::string_view::npos)
        rep_.warning("remark ends in a backslash: the next line joins it", pos_.line);
}

void Warnings::text_line(std::string_view line, bool remarks) {
    // A syntax that reads character constants reads these as its assembler
    // does.
    const LexRules& r = lexer_.rules();
    if (r.constants != Constants::none) return;
    LexState st;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!lexer_.step(st, line[i])) continue;
        if (line[i] == r.remark && remarks) return;
        if (remarks && literal(r, line, i, r.remark)) {
            rep_.warning("';' in a character literal starts a remark", pos_.line);
            return;
        }
        if (literal(r, line, i, r.quote)) {
            rep_.warning("'\"' in a character literal starts a string", pos_.line);
            return;
        }
    }
}

}  // namespace mekro
