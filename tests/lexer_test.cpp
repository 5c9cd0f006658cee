// The lexical rules of each syntax, as one table of lines: where the remark
// of each line begins by the rules of each syntax, and whether the line ends
// in a string. The table runs the lexer and every unit that reads lines by
// it: the reader (a remark ending in a backslash), the expander (the remark
// cut, with and without macros), label groups (a group after the line) and
// --warn.
#include "scan/lexer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "memory_run.hpp"

using namespace mekro;
using mekro::testing::run_in_memory;

namespace {

constexpr std::size_t NONE = std::string_view::npos;

struct Case {
    const char* line;
    // Where the remark begins, by syntax in the order of the enum: mekro,
    // ca65, 64tass, acme, xa, dasm.
    std::size_t remark[6];
    // The syntaxes, by their bits in the same order, by which the line ends
    // inside a string or constant (with remarks kept).
    unsigned open = 0;
    // Those by which it ends in the apostrophe of a one-byte constant, so
    // that a backslash after it is the constant's byte.
    unsigned pending = 0;
};
constexpr unsigned MEKRO = 1, CA65 = 2, TASS = 4, ACME = 8, XA = 16, DASM = 32;
constexpr unsigned ASSEMBLERS = CA65 | TASS | ACME | XA | DASM;

// clang-format off
const Case CASES[] = {
    {"lda #1 ; x",            {7, 7, 7, 7, 7, 7}},
    {"nop",                   {NONE, NONE, NONE, NONE, NONE, NONE}},
    {"cmp #';'",              {6, NONE, NONE, NONE, NONE, NONE}, DASM, DASM},
    {"cmp #'; x",             {6, NONE, NONE, NONE, NONE, NONE}, CA65 | TASS | ACME | XA},
    {"cmp #'; ;x",            {6, NONE, NONE, NONE, NONE, 8}, CA65 | TASS | ACME | XA},
    {"cmp #';' ;x",           {6, 9, 9, 9, 9, 9}},
    {"cmp #'\"' ;x",          {NONE, 9, 9, 9, 9, 9}, MEKRO},
    {".byte \"\\\", \";\"",   {12, NONE, NONE, 12, NONE, NONE}, MEKRO | ACME},
    {".text 'a;b' ;c",        {8, 12, 12, 12, 12, 8}},
    {"lda \\\\\"x ';'",       {10, NONE, NONE, NONE, NONE, NONE}, ASSEMBLERS},
    {"db \"a\\\\\" ;x",       {NONE, 9, 9, 9, 9, 9}, MEKRO},
    {"db \"a\"\"b;\" ;x",     {11, 11, 11, 11, 11, 11}},
    {"lda \\; x",             {NONE, 5, 5, 5, 5, 5}},
    {"db '\\'' ;x",           {8, NONE, NONE, 8, NONE, 8}, CA65 | TASS | XA},
    {"lda #'",                {NONE, NONE, NONE, NONE, NONE, NONE}, ASSEMBLERS, DASM},
};
// clang-format on

TEST(Lexer, RemarkStartsWhereEachSyntaxReadsIt) {
    for (const Case& c : CASES)
        for (const LexRules& r : lex_rows)
            EXPECT_EQ(Lexer(r).remark_at(c.line), c.remark[static_cast<std::size_t>(r.syntax)])
                << r.name << ": " << c.line;
}

std::string cut(const Case& c, const LexRules& r) {
    return std::string(c.line).substr(0, c.remark[static_cast<std::size_t>(r.syntax)]);
}
bool open_at_end(const Case& c, const LexRules& r) { return (c.open >> static_cast<unsigned>(r.syntax)) & 1u; }
std::string syntax_option(const LexRules& r) { return "--syntax=" + std::string(r.name); }

TEST(Lexer, EveryUserReadsTheTableAlike) {
    for (const Case& c : CASES) {
        for (const LexRules& r : lex_rows) {
            const std::string line = c.line, opt = syntax_option(r), what = opt + ": " + line;
            LexState st;
            for (char b : line) Lexer(r).step(st, b);
            EXPECT_EQ(Lexer::inside(st), open_at_end(c, r)) << what;
            // The expander cuts the remark, with and without macros to
            // look up, by either way of the text lines.
            for (bool block : {true, false}) {
                EXPECT_EQ(run_in_memory(line + "\n", {"-q", opt}, block).out, cut(c, r) + "\n") << what;
                EXPECT_EQ(run_in_memory(line + "\n", {"-q", "-dqq=X", "-dzz=Y", opt}, block).out,
                          cut(c, r) + "\n") << what;
            }
            // A remark that ends in a backslash joins the next line by
            // mekro's and xa's rules alone, and so does a backslash that is
            // a one-byte constant; any other backslash at the end of a line
            // joins it.
            const bool remark = c.remark[static_cast<std::size_t>(r.syntax)] != NONE;
            const bool constant = (c.pending >> static_cast<unsigned>(r.syntax)) & 1u;
            const std::string joined = remark && !r.remark_joins ? cut(c, r) + "\nnop\n"
                                       : remark                  ? cut(c, r) + "\n"
                                       : constant                ? line + "\\\nnop\n"
                                                                 : line + "nop\n";
            EXPECT_EQ(run_in_memory(line + "\\\nnop\n", {"-q", opt}).out, joined) << what;
            // A group after the line runs unless a string is open there.
            const std::string group = line + "%%pcur%%\n";
            const std::string labels = open_at_end(c, r) ? group : line + "__0\n";
            EXPECT_EQ(run_in_memory(group, {"-q", "-r", opt}).out, labels) << what;
            // --warn points only at mekro's own traps.
            if (!r.own_rules) {
                EXPECT_EQ(run_in_memory(line + "\n", {"-q", "--warn", opt}).said, "") << what;
            }
        }
    }
}

TEST(Lexer, AnXaRemarkEndsAtAColon) {
    // By xa's rules a ':' outside the remark's own strings ends the remark,
    // and the statement after it stays, its macros expanded; by the others'
    // the line end does.
    struct Line {
        const char* text;
        const char* xa;
    } lines[] = {
        {".byt 1 ; note: .byt TWO", ".byt 1 : .byt 2"},
        {".byt 1 ; say \"a: .byt TWO", ".byt 1 "},
        {".byt 1 ; it's: .byt 2", ".byt 1 : .byt 2"},
        {"lda #';' ; a: sta $10 ; b", "lda #';' : sta $10 "},
        {"lda #1 ; a", "lda #1 "},
        {"loop: lda #1 ; a", "loop: lda #1 "},
        {"loop: lda #1 ; a: nop", "loop: lda #1 : nop"},
        {".byt 1 ; a remark long enough to take the line past its first sixty-four bytes: .byt TWO",
         ".byt 1 : .byt 2"},
        {".byt 1 ; a remark long enough to take the line past its first sixty-four bytes", ".byt 1 "},
    };
    for (const Line& l : lines) {
        const std::string text = l.text;
        for (bool block : {true, false}) {
            EXPECT_EQ(run_in_memory(text + "\n", {"-q", "-dTWO=2", "--syntax=xa"}, block).out, std::string(l.xa) + "\n")
                << text;
            const std::string ca65 = text.substr(0, text.find(" ; ") + 1);
            EXPECT_EQ(run_in_memory(text + "\n", {"-q", "-dTWO=2", "--syntax=ca65"}, block).out, ca65 + "\n") << text;
        }
    }
}

TEST(Lexer, ALineStaysBelowTheRowsLimit) {
    for (const LexRules& r : lex_rows) {
        const std::string longest(r.max_line - 1, 'x'), over(r.max_line, 'x');
        const auto fits = run_in_memory(longest + "\n", {"-q", syntax_option(r)});
        EXPECT_EQ(fits.out, longest + "\n") << r.name;
        EXPECT_EQ(fits.said, "") << r.name;
        const auto cut = run_in_memory(over + "\n", {"-q", syntax_option(r)});
        EXPECT_EQ(cut.said, "main.asm:1: line too long\nsummary: 1 error(s)\n") << r.name;
    }
}

TEST(Lexer, AnArgumentEndsWhereTheRowReadsAComma) {
    // By mekro's rules every '"' toggles the quote state of the argument
    // list and nothing else does; by an assembler's, its strings and
    // constants hold a ',' or a ')'. A call left as it is was abandoned.
    struct Call {
        const char* text;
        const char* out[6];
    } calls[] = {
        {"M(\"a,b\")", {"<a,b>", "<a,b>", "<a,b>", "<a,b>", "<a,b>", "<a,b>"}},
        {"M(',')", {"M(',')", "<','>", "<','>", "<','>", "<','>", "M(',')"}},
        {"M(',)", {"M(',)", "M(',)", "M(',)", "M(',)", "M(',)", "<',>"}},
        {"M(\"\\\",x\")", {"M(\"\\\",x\")", "M(\"\\\",x\")", "M(\"\\\",x\")", "<\\\",x>", "M(\"\\\",x\")",
                           "M(\"\\\",x\")"}},
    };
    for (const Call& c : calls)
        for (const LexRules& r : lex_rows)
            EXPECT_EQ(run_in_memory(std::string("#define M(a) <a>\n") + c.text + "\n", {"-q", syntax_option(r)}).out,
                      std::string(c.out[static_cast<std::size_t>(r.syntax)]) + "\n")
                << r.name << ": " << c.text;
}

TEST(Lexer, ARemarkEndingInABackslashJoinsOnlyByMekroAndXa) {
    for (const LexRules& r : lex_rows) {
        const Lexer lx(r);
        EXPECT_TRUE(lx.joins("lda #1 ")) << r.name;
        EXPECT_TRUE(lx.joins("db \"; x ")) << r.name;
        EXPECT_EQ(lx.joins("nop ; see c:"), r.syntax == Syntax::mekro || r.syntax == Syntax::xa) << r.name;
    }
}

}  // namespace
