// The expander reads a text 64 bytes at a time, sorted into class bits, and
// goes back to single bytes for strings, backslashes and remarks. Each case
// here is put behind padding of every length from 0 to 140 bytes, so that
// its call, its string, its protected byte or its remark falls on every
// place in the first three blocks, and at the very end of the text. Where a
// line may take the word scan of the read block, it takes it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"

using namespace mekro;

namespace {

struct Case {
    const char* what;
    char pad;              // the padding byte: a separator or a name character
    std::string text, want;
    const char* reports;   // what the reporter says
};

// The line as expand_words sees it in the read block, when it may: with
// room after it, its text up to the remark free of strings, backslashes,
// '%' and control bytes. Its text and its reports must be those of the
// whole scan.
void check_word_scan(const MacroTable& t, const std::string& text, bool remarks, const std::string& want,
                     const std::string& said) {
    const std::size_t first = text.find_first_not_of(" \t");
    std::size_t cut = 0;
    while (cut < text.size() && !in_class(text[cut], Expander::simple_stops(false, true))) ++cut;
    if (first >= cut || (cut < text.size() && (text[cut] != MEKRO_RULES.remark || !remarks))) return;
    Positions positions;
    StringConsole console;
    Reporter rep(positions, console);
    Expander x(t, rep, remarks);
    const std::string block = text + std::string(64, '\n');
    const std::string_view line(block.data(), text.size());
    const Expander::Result r = x.expand_words(line, first, cut);
    EXPECT_EQ(std::string(r.changed ? x.text() : line.substr(0, r.cut)), want) << "through the word scan";
    EXPECT_EQ(console.text, said) << "through the word scan";
}

// What process_line makes of line from from on, and what it says and
// returns.
struct Processed {
    std::string line, said;
    bool lines;
};
Processed processed(const MacroTable& t, std::string line, std::size_t from, bool remarks, const Lexer& lexer) {
    Positions positions;
    StringConsole console;
    Reporter rep(positions, console);
    Expander x(t, rep, remarks, lexer);
    const bool lines = x.process_line(line, from);
    return {line, console.text, lines};
}

// The same through the whole scan, which process_line passes by for a text
// of words alone.
Processed scanned_whole(const MacroTable& t, const std::string& line, std::size_t from, bool remarks,
                        const Lexer& lexer) {
    Positions positions;
    StringConsole console;
    Reporter rep(positions, console);
    Expander x(t, rep, remarks, lexer);
    if (from >= line.size()) return {line, "", false};
    const std::string_view s = std::string_view(line).substr(from);
    const Expander::Result r = x.expand(s);
    return {line.substr(0, from) + std::string(r.changed ? x.text() : s.substr(0, r.cut)), console.text, x.lines()};
}

std::string expanded(const MacroTable& t, const std::string& text, bool remarks, std::string& said) {
    const Processed whole = scanned_whole(t, text, 0, remarks, MEKRO_LEXER);
    const Processed p = processed(t, text, 0, remarks, MEKRO_LEXER);
    EXPECT_EQ(p.line, whole.line) << "through process_line";
    EXPECT_EQ(p.said, whole.said) << "through process_line";
    said = whole.said;
    check_word_scan(t, text, remarks, whole.line, said);
    return whole.line;
}

}  // namespace

TEST(Expander, CasesAtEveryPlaceOfTheBlocks) {
    MacroTable t;
    t.append("X", "1", 0);
    t.append("F", std::string("<") + char(PARAM_BASE) + "|" + char(PARAM_BASE + 1) + ">", 2);
    const std::string syntax = "<command line>:0: syntax\n";
    const std::vector<Case> cases = {
        {"a call after separators", '-', "X", "1", ""},
        {"a call after a word", 'y', " X", " 1", ""},
        {"the end of a word is no call", 'y', "X", "", ""},
        {"a call, a string, a remark", '-', "X\"X;\"X;X", "1\"X;\"1", ""},
        {"a protected byte, then a call inside the word", '-', "\\XX", "\\X1", ""},
        {"a protected remark byte", '-', "\\;X", "\\;1", ""},
        {"the second of two backslashes protects in turn", '-', "\\\\XX", "\\\\X1", ""},
        {"arguments with a quoted comma, then a call", '-', "F(a,\"b,c\")X", "<a|b,c>1", ""},
        {"an open string keeps the rest", '-', "X\"X;X", "1\"X;X", ""},
        {"an abandoned call keeps the rest", '-', "X F(1 X;", "1 F(1 X;", nullptr},
        {"letters and a separator from 128 on", '\xe4', " \xe4X X\xa0X", " \xe4X 1\xa0" "1", ""},
        {"arguments that run past the remark byte", '-', "F(a;b,c)X;X", "<a;b|c>1", ""},
        {"arguments that open a string", '-', "F(\"a\",b)X\"X\"X", "<a|b>1\"X\"1", ""},
        {"an abandoned call keeps its remark", '-', "X F(1);X", "1 F(1);X", "<command line>:0: missing parameter\n"},
        {"blanks before the words", ' ', "\t X X ;X", "\t 1 1 ", ""},
    };
    for (const Case& c : cases) {
        for (std::size_t pad = 0; pad <= 140; ++pad) {
            const std::string before(pad, c.pad);
            std::string want = c.want.empty() ? before + c.text : before + c.want;
            if (c.pad == 'y' && c.text == "X" && pad == 0) want = "1";  // no word before it
            std::string said;
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(pad) + " bytes before");
            EXPECT_EQ(expanded(t, before + c.text, true, said), want);
            EXPECT_EQ(said, c.reports ? c.reports : syntax);
        }
    }
}

TEST(Expander, KeptRemarksAtEveryPlace) {
    // With remarks kept a ';' is text, and a call after it is expanded.
    MacroTable t;
    t.append("X", "1", 0);
    for (std::size_t pad = 0; pad <= 140; ++pad) {
        const std::string before(pad, '-');
        std::string said;
        EXPECT_EQ(expanded(t, before + "X;X", false, said), before + "1;1") << pad;
    }
}

// What the scan of text makes of it as a line of the read block (with room
// after it), macro name defined as body with parcount parameters.
struct Scanned {
    std::string text;
    bool changed, percent;
    std::string said;
};
Scanned scanned(const std::string& name, const std::string& body, int parcount, const std::string& text) {
    MacroTable t;
    t.append(name, body, parcount);
    Positions positions;
    StringConsole console;
    Reporter rep(positions, console);
    Expander x(t, rep, true);
    const std::string block = text + std::string(64, '\n');
    const Expander::Result r = x.expand(std::string_view(block.data(), text.size()), true);
    return {std::string(r.changed ? x.text() : std::string_view(text).substr(0, r.cut)), r.changed, r.percent,
            console.text};
}

TEST(Expander, BodiesWithParametersOfEveryLength) {
    // Bodies are copied in blocks of sixteen around their references: every
    // length around the block sizes gives the same text. The references
    // stand at both ends of the body and between.
    for (std::size_t n : {1, 2, 16, 31, 32, 33, 64}) {
        std::string body, want;
        for (std::size_t k = 0; k < n; ++k) {
            const bool ref = k == 0 || k == n - 1 || k % 5 == 2;
            body += ref ? static_cast<char>(PARAM_BASE + k % 2) : static_cast<char>('a' + k % 26);
            want += ref ? (k % 2 ? "<two>" : "<one>") : std::string(1, static_cast<char>('a' + k % 26));
        }
        SCOPED_TRACE(std::to_string(n) + " bytes");
        const Scanned s = scanned("F", body, 2, "x F(<one>,<two>) y");
        EXPECT_EQ(s.text, "x " + want + " y");
        EXPECT_EQ(s.said, "");
    }
}

TEST(Expander, BodiesOfEveryLength) {
    // The same without parameters, and a '%' in the body is seen.
    for (std::size_t n : {0, 1, 15, 16, 31, 32, 33, 48, 64, 200}) {
        for (bool percent : {false, true}) {
            std::string body;
            for (std::size_t k = 0; k < n; ++k) body += static_cast<char>(k % 3 == 2 ? LINE_BREAK : 'a' + k % 26);
            if (percent && n != 0) body[n / 2] = '%';
            SCOPED_TRACE(std::to_string(n) + (percent ? " bytes with a '%'" : " bytes"));
            const Scanned s = scanned("B", body, 0, "x B y");
            EXPECT_TRUE(s.changed);
            EXPECT_EQ(s.text, "x " + body + " y");
            EXPECT_EQ(s.percent, percent && n != 0);
        }
    }
}

TEST(Expander, ShortBodiesWithParametersInTheLastSlot) {
    // A call found in the table's last slot, which ends the table: its body
    // is copied piece by piece around its references, and nothing past the
    // slot or the body's room may be read (the sanitizer build sees any
    // byte that is).
    std::string name;
    for (int i = 0; MacroTable::hash(name) % MacroTable::SLOTS != MacroTable::SLOTS - 1; ++i)
        name = std::string(1, 'F').append(std::to_string(i));
    const char a = static_cast<char>(PARAM_BASE), b = static_cast<char>(PARAM_BASE + 1);
    struct Body {
        std::string body, want;
    };
    const std::vector<Body> bodies = {
        {std::string{a}, "<x>"},
        {std::string("ab") + a + "cd", "ab<x>cd"},
        {std::string(30, 'q') + a, std::string(30, 'q') + "<x>"},
        {std::string(15, 'q') + a + std::string(16, 'r'), std::string(15, 'q') + "<x>" + std::string(16, 'r')},
        {a + std::string(30, 'r') + b, "<x>" + std::string(30, 'r') + "<y>"},
        {std::string(31, 'q') + a, std::string(31, 'q') + "<x>"},
    };
    for (const Body& c : bodies) {
        MacroTable t;
        t.append(name, c.body, 2);
        std::string said;
        SCOPED_TRACE(std::to_string(c.body.size()) + " bytes");
        EXPECT_EQ(expanded(t, name + "(<x>,<y>) z", true, said), c.want + " z");
        EXPECT_EQ(said, "");
    }
}

TEST(Expander, ProcessLineAsTheWholeScan) {
    // process_line takes a text of words alone up to its remark or its end,
    // without a call, a way of its own: definition lines mostly are such.
    // Every line here, from its start and from the name after "#define", by
    // every row and with remarks cut or kept, comes out as the whole scan
    // makes it, with the same reports and the same answer about loops.
    MacroTable t;
    t.append("X", "1", 0);
    t.append("F", std::string("<") + char(PARAM_BASE) + "|" + char(PARAM_BASE + 1) + ">", 2);
    MacroArgs loops;
    loops.lines = true;
    t.append("LOOP", "#rept 2", 0, std::move(loops));
    const std::vector<std::string> lines = {
        "#define VIDEO_BASE $8000 ; high byte",
        "#define T\t$01\t; a tab before the remark",
        "#define S \"a;b\" ; a string that holds the remark byte",
        "#define P 1%2 ; a '%'",
        "#define G %%next%% ; a label group",
        "#define C X+1 ; a call",
        "#define D F(1,2)",
        "#define E F(1;2) X ; arguments past the remark byte",
        "#define H F(1 ; an abandoned call",
        "#define B \\; a protected remark byte",
        "#define A 'a ; an apostrophe",
        "#define K ';' ; a constant that holds the remark byte",
        "#define R 1 ; a remark: and code after it",
        "#define R2 1 ; \"a:\" : x",
        "#define N",
        "#define Z X",
        "#define W LOOP ; a call that puts loops in",
        "#define V LOOPS ; a longer word",
        "#define U 1\x01 ; a control byte",
        "#define L " + std::string(468, 'l') + " ; at the line limit",
        "#define M " + std::string(70, 'm') + " X ; a call past the first 64 bytes",
        "#define O  ",
    };
    for (const LexRules& row : lex_rows) {
        const Lexer lexer(row);
        for (const std::string& line : lines) {
            for (const std::size_t from : {std::size_t{0}, std::string("#define ").size()}) {
                for (const bool remarks : {true, false}) {
                    SCOPED_TRACE(std::string(row.name) + ": " + line + " from " + std::to_string(from) +
                                 (remarks ? ", remarks cut" : ", remarks kept"));
                    const Processed whole = scanned_whole(t, line, from, remarks, lexer);
                    const Processed p = processed(t, line, from, remarks, lexer);
                    EXPECT_EQ(p.line, whole.line);
                    EXPECT_EQ(p.said, whole.said);
                    EXPECT_EQ(p.lines, whole.lines);
                }
            }
        }
    }
}
