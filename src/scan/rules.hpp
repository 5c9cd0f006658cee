// The lexical rules of a text line, one row per syntax: mekro's own rules
// (the default), or the rules by which an assembler reads its sources.
// Every special byte of a line is named here once; the byte table
// (bytes.hpp) takes its classes from the mekro row, and the lexer
// (lexer.hpp) reads a line by the selected row.
#pragma once

#include <cstddef>
#include <string_view>

namespace mekro {

// Whose lexical rules a source is read by: mekro's own, or an assembler's.
enum class Syntax { mekro, ca65, tass64, acme, xa, dasm };

// What a backslash protects.
enum class Escapes : unsigned char {
    chained,     // the byte after it, anywhere; a protected backslash protects the next byte in turn
    in_strings,  // the byte after it inside strings and constants; "\\" is a pair
    none,        // nothing: the backslash is a byte like any other
};

// How a character constant ends.
enum class Constants : unsigned char {
    none,      // the apostrophe is a byte like any other
    closed,    // at the next apostrophe, as a string does at its quote
    one_byte,  // after the one byte that follows the apostrophe, with no closing one
};

struct LexRules {
    Syntax syntax;
    std::string_view name;   // as --syntax names it
    char remark;             // outside strings, starts a remark
    char remark_end;         // outside the remark's own strings, ends it before more code; 0: the line end does
    char quote;              // opens and closes a string
    char apostrophe;         // opens a character constant, when constants has any
    Constants constants;
    Escapes escapes;
    char backslash;          // protects a byte by escapes; at the end of a line, joins the next
    bool remark_joins;       // a backslash at the end of a remark joins the next line too
    bool own_rules;          // no assembler's: --warn points at what an assembler reads otherwise
    std::size_t max_line;    // a logical line holds fewer bytes than this
    char directive;          // the first byte of a directive line
    char group;              // two of them open and close a label group
};

namespace lex {
inline constexpr char REMARK = ';';
inline constexpr char LINE_END = '\0';  // as remark_end: the remark runs to the line end
inline constexpr char STATEMENT = ':';   // separates statements (xa), and so ends a remark
inline constexpr char QUOTE = '"';
inline constexpr char APOSTROPHE = '\'';
inline constexpr char BACKSLASH = '\\';
inline constexpr char DIRECTIVE = '#';
inline constexpr char GROUP = '%';
// Before the digits of a number in another base, as the assemblers write
// one and as a loop count is read.
inline constexpr char HEX = '$';
// After a label's name: the colon, or "=" with the value after it (one
// '=', not the comparison "==").
inline constexpr char LABEL_END = ':';
inline constexpr char ASSIGN = '=';
inline constexpr char BINARY = '%';
// What a logical line must stay below: by mekro's rules 499 bytes (it
// holds at most 498), by an assembler's 65,536 (at most 65,535).
inline constexpr std::size_t SHORT_LINES = 499;
inline constexpr std::size_t LONG_LINES = 65536;
}  // namespace lex

// One row per Syntax, in the order of the enum.
inline constexpr LexRules lex_rows[] = {
    // syntax        name      remark       remark_end      quote       apostrophe        constants            escapes              backslash       joins  own    max_line          directive       group
    {Syntax::mekro,  "mekro",  lex::REMARK, lex::LINE_END,  lex::QUOTE, lex::APOSTROPHE, Constants::none,     Escapes::chained,    lex::BACKSLASH, true,  true,  lex::SHORT_LINES, lex::DIRECTIVE, lex::GROUP},
    {Syntax::ca65,   "ca65",   lex::REMARK, lex::LINE_END,  lex::QUOTE, lex::APOSTROPHE, Constants::closed,   Escapes::none,       lex::BACKSLASH, false, false, lex::LONG_LINES,  lex::DIRECTIVE, lex::GROUP},
    {Syntax::tass64, "64tass", lex::REMARK, lex::LINE_END,  lex::QUOTE, lex::APOSTROPHE, Constants::closed,   Escapes::none,       lex::BACKSLASH, false, false, lex::LONG_LINES,  lex::DIRECTIVE, lex::GROUP},
    {Syntax::acme,   "acme",   lex::REMARK, lex::LINE_END,  lex::QUOTE, lex::APOSTROPHE, Constants::closed,   Escapes::in_strings, lex::BACKSLASH, false, false, lex::LONG_LINES,  lex::DIRECTIVE, lex::GROUP},
    {Syntax::xa,     "xa",     lex::REMARK, lex::STATEMENT, lex::QUOTE, lex::APOSTROPHE, Constants::closed,   Escapes::none,       lex::BACKSLASH, true,  false, lex::LONG_LINES,  lex::DIRECTIVE, lex::GROUP},
    {Syntax::dasm,   "dasm",   lex::REMARK, lex::LINE_END,  lex::QUOTE, lex::APOSTROPHE, Constants::one_byte, Escapes::none,       lex::BACKSLASH, false, false, lex::LONG_LINES,  lex::DIRECTIVE, lex::GROUP},
};

constexpr const LexRules& lex_rules(Syntax s) { return lex_rows[static_cast<std::size_t>(s)]; }

inline constexpr const LexRules& MEKRO_RULES = lex_rules(Syntax::mekro);

// C's rules, by which the headers of --import-defines and the names of the
// cpp line marks are read: strings and character constants closed, a
// backslash protecting the next byte inside them. No --syntax names this
// row (its syntax is mekro's only because the field must hold one); C has
// no remark byte, its comments are words of two bytes.
inline constexpr LexRules C_RULES = {Syntax::mekro, "c", lex::LINE_END, lex::LINE_END, lex::QUOTE, lex::APOSTROPHE,
                                     Constants::closed, Escapes::in_strings, lex::BACKSLASH, false, false,
                                     lex::LONG_LINES, lex::DIRECTIVE, lex::LINE_END};

static_assert([] {
    for (std::size_t k = 0; k < sizeof lex_rows / sizeof lex_rows[0]; ++k)
        if (static_cast<std::size_t>(lex_rows[k].syntax) != k) return false;
    return true;
}());

}  // namespace mekro
