// --warn: text that mekro changes silently where its author almost surely
// meant otherwise. Only looked at when asked for, so the line path pays
// nothing for it otherwise.
#pragma once

#include <string_view>

#include "base/error.hpp"
#include "base/positions.hpp"
#include "macro/table.hpp"
#include "scan/lexer.hpp"

namespace mekro {

class Warnings {
public:
    Warnings(Positions& pos, Reporter& rep, const Lexer& lexer, const MacroTable& table)
        : pos_(pos), rep_(rep), lexer_(lexer), table_(table) {}

    // The reader joins the next line to so_far, the logical line up to
    // the backslash that ends the current physical line.
    void joined(std::string_view so_far);

    // A text line as read, before it is expanded. remarks: a remark byte
    // outside strings cuts it.
    void text_line(std::string_view line, bool remarks);

    // A text line whose leading blanks stay (-s), first its first
    // non-blank byte, after them: a call there of a macro whose body
    // begins with a label puts the label after the blanks.
    void indented_call(std::string_view line, std::size_t first);

private:
    // The first trap of line that mekro's own rules set, as its warning;
    // null when there is none.
    const char* lexical_trap(std::string_view line, bool remarks) const;
    // The warning for the remark byte at i, which stands after an
    // apostrophe that no other closed (right after it: first); st is the
    // scan after the remark byte. Null when the remark is one.
    const char* remark_trap(std::string_view line, std::size_t i, LexState st, bool first) const;

    Positions& pos_;
    Reporter& rep_;
    const Lexer& lexer_;
    const MacroTable& table_;
};

}  // namespace mekro
