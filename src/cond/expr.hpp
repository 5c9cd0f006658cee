// Condition expressions over defined names:
//   expression = sum { '|' sum }    sum = term { '&' term }
//   term = '!' term | '(' expression ')' | name
// Every term is parsed and evaluated; there is no short-circuit.
#pragma once

#include <string_view>

#include "base/error.hpp"
#include "macro/table.hpp"

namespace mekro {

class ExprParser {
public:
    ExprParser(const MacroTable& table, Reporter& rep) : table_(table), rep_(rep) {}
    int get_expr(std::string_view line, std::size_t& pos);
    int get_sum(std::string_view line, std::size_t& pos);
    int get_term(std::string_view line, std::size_t& pos);

    // --warn: a term with an empty name, as in A && B.
    bool warn = false;

private:
    // The warning for the empty name at pos, whose value is v.
    void empty_name(std::string_view line, std::size_t pos, int v);

    const MacroTable& table_;
    Reporter& rep_;
};

}  // namespace mekro
