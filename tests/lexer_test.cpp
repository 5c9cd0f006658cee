// The lexical rules of each syntax, as one table of lines: where the remark
// of each line begins by the rules of each syntax.
#include "scan/lexer.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace mekro;

namespace {

constexpr std::size_t NONE = std::string_view::npos;

struct Case {
    const char* line;
    // Where the remark begins, by syntax in the order of the enum: mekro,
    // ca65, 64tass, acme, xa, dasm.
    std::size_t remark[6];
};

// clang-format off
const Case CASES[] = {
    {"lda #1 ; x",            {7, 7, 7, 7, 7, 7}},
    {"nop",                   {NONE, NONE, NONE, NONE, NONE, NONE}},
    {"cmp #';'",              {6, NONE, NONE, NONE, NONE, NONE}},
    {"cmp #'; x",             {6, NONE, NONE, NONE, NONE, NONE}},
    {"cmp #'; ;x",            {6, NONE, NONE, NONE, NONE, 8}},
    {"cmp #';' ;x",           {6, 9, 9, 9, 9, 9}},
    {"cmp #'\"' ;x",          {NONE, 9, 9, 9, 9, 9}},
    {".byte \"\\\", \";\"",   {12, NONE, NONE, 12, NONE, NONE}},
    {".text 'a;b' ;c",        {8, 12, 12, 12, 12, 8}},
    {"lda \\\\\"x ';'",       {10, NONE, NONE, NONE, NONE, NONE}},
    {"db \"a\\\\\" ;x",       {NONE, 9, 9, 9, 9, 9}},
    {"db \"a\"\"b;\" ;x",     {11, 11, 11, 11, 11, 11}},
    {"lda \\; x",             {NONE, 5, 5, 5, 5, 5}},
    {"db '\\'' ;x",           {8, NONE, NONE, 8, NONE, 8}},
};
// clang-format on

TEST(Lexer, RemarkStartsWhereEachSyntaxReadsIt) {
    for (const Case& c : CASES)
        for (const LexRules& r : lex_rows)
            EXPECT_EQ(Lexer(r).remark_at(c.line), c.remark[static_cast<std::size_t>(r.syntax)])
                << r.name << ": " << c.line;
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
