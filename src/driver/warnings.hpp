// --warn: text that mekro changes silently where its author almost surely
// meant otherwise. Only looked at when asked for, so the line path pays
// nothing for it otherwise.
#pragma once

#include <string_view>

#include "base/error.hpp"
#include "base/positions.hpp"
#include "scan/lexer.hpp"

namespace mekro {

class Warnings {
public:
    Warnings(Positions& pos, Reporter& rep, const Lexer& lexer) : pos_(pos), rep_(rep), lexer_(lexer) {}

    // The reader joins the next line to so_far, the logical line up to
    // the backslash that ends the current physical line.
    void joined(std::string_view so_far);

    // A text line as read, before it is expanded. remarks: a remark byte
    // outside strings cuts it.
    void text_line(std::string_view line, bool remarks);

private:
    Positions& pos_;
    Reporter& rep_;
    const Lexer& lexer_;
};

}  // namespace mekro
