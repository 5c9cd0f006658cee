// Text lines are taken straight from the read block, copied or expanded from
// there; directive lines, continued lines, lines with control bytes and
// overlong lines go through the reader's line buffer. With the switch off
// every line goes the second way. Both must give the same output, messages
// and status for any input, whatever the options and however the input
// arrives in reads. These inputs mix lines of every length, with and without
// calls, with everything that sends a line the reader's way.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "memory_run.hpp"

using namespace mekro;

namespace {

struct Result {
    int status;
    std::string out, console;
};

Result run(const std::string& input, const std::vector<std::string>& options, std::size_t max_read, bool block) {
    mekro::testing::MemoryRun r;
    r.fs.max_read = max_read;
    r.fs.files["in.asm"] = input;
    r.fs.files["lib.inc"] = "  inc ; from the library\n%%pcur%%\n";
    r.block = block;
    r.run(options, "in.asm");
    return {r.status, r.out(), r.console.text};
}

// assembler: pieces that an assembler's rules read otherwise go in too.
std::string make_input(std::mt19937& rng, std::size_t bytes, bool assembler = false) {
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    static const char* const words[] = {"lda", "#$20", "sta", "$d020,x", "loop:", "(zp),y", "%1010", "a%b", "x",
                                        "\xe4\xf6", "X",  "F(1)", "F (1)", "F",      "X.y",    "_X",   "XX",   "F(X,2)"};
    static const char* const odd[] = {
        "\"a;b\"", "%%next,pcur%%", "%%push%%", "%%ptop%%", "%%pop%%", "\\", "\\;", "\x01", "\r", "%%", "\"", "%",
    };
    static const char* const directives[] = {
        "#define X 1", "#undef X", "#if Q", "#ifdef X", "#else", "#endif", "#include \"lib.inc\"", "#msg hi", "#",
        "#define F(a) <a>", "#undef F", "#define \xe4 umlaut",
    };
    std::string s;
    while (s.size() < bytes) {
        std::size_t kind = pick(100);
        if (kind < 3) {
            s += directives[pick(std::size(directives))];
        } else if (kind < 5) {
            s.append(495 + pick(8), 'w');  // about the length limit
        } else if (kind < 12) {
            // nothing: a blank line
            s.append(pick(3), ' ');
        } else {
            std::size_t indent = pick(14);
            for (std::size_t k = 0; k < indent; ++k) s += pick(4) ? ' ' : '\t';
            std::size_t n = 1 + pick(kind < 20 ? 30 : 6);
            for (std::size_t k = 0; k < n; ++k) {
                if (k) s.append(1 + pick(3), ' ');
                static const char* const traps[] = {"';'", "';", "'a;b'", "\"\\\", \";\"", "'\\'", "loop:",
                                                    "; a: F(1)", "'\"'", "\"a\"\"b;\"", "'%%pcur%%'", "'"};
                if (assembler && pick(6) == 0)
                    s += traps[pick(std::size(traps))];
                else
                    s += pick(12) ? words[pick(std::size(words))] : odd[pick(std::size(odd))];
            }
            if (pick(3) == 0) s += "  ; remark \"with\" %%pcur%% \\n";
            if (pick(40) == 0) s.pop_back();  // a remark that ends in a backslash
        }
        s += pick(50) ? "\n" : "\r\n";
    }
    if (pick(2)) s.pop_back();  // no line end at the end
    return s;
}

}  // namespace

TEST(BlockLines, SameResultAsGeneralPath) {
    const std::vector<std::vector<std::string>> option_sets = {{}, {"-r"}, {"-s"}, {"-l"}, {"-r", "-s", "-l", "-q"}};
    const std::size_t reads[] = {0, 1, 7, 63, 64, 65, 4096};
    std::mt19937 rng(12345);
    for (int round = 0; round < 40; ++round) {
        std::string input = make_input(rng, round < 30 ? 3000 : 300000);
        for (const auto& options : option_sets) {
            std::size_t max_read = reads[static_cast<std::size_t>(round) % std::size(reads)];
            Result block = run(input, options, max_read, true);
            Result general = run(input, options, max_read, false);
            SCOPED_TRACE("round " + std::to_string(round) + ", read size " + std::to_string(max_read));
            ASSERT_EQ(block.status, general.status);
            ASSERT_EQ(block.console, general.console);
            ASSERT_EQ(block.out, general.out);
        }
    }
}

TEST(BlockLines, SameResultAsGeneralPathByEverySyntax) {
    // The lines straight from the read block take their stops from the
    // selected row: by every row the two ways must agree.
    std::mt19937 rng(54321);
    for (const LexRules& r : lex_rows) {
        const std::string syntax = "--syntax=" + std::string(r.name);
        for (int round = 0; round < 6; ++round) {
            const std::string input = make_input(rng, round < 5 ? 3000 : 100000, true);
            for (const std::vector<std::string>& options :
                 {std::vector<std::string>{syntax}, {syntax, "-r"}, {syntax, "-s", "-l"}}) {
                const std::size_t max_read = round % 2 ? 63 : 0;
                Result block = run(input, options, max_read, true);
                Result general = run(input, options, max_read, false);
                SCOPED_TRACE(syntax + ", round " + std::to_string(round) + ", " + options.back());
                ASSERT_EQ(block.status, general.status);
                ASSERT_EQ(block.console, general.console);
                ASSERT_EQ(block.out, general.out);
            }
        }
    }
}

TEST(BlockLines, PlainTextAcrossBlocks) {
    // Lines of every length from 0 to 140 bytes, so that line ends fall at
    // every place in the 64-byte blocks and in the read blocks.
    std::string input;
    for (int len = 0; len <= 140; ++len)
        for (int indent : {0, 3, 9}) input += std::string(indent, ' ') + std::string(len, 'a' + len % 26) + "\n";
    std::string expected;
    for (int len = 1; len <= 140; ++len)
        for (int k = 0; k < 3; ++k) expected += std::string(len, 'a' + len % 26) + "\n";
    for (std::size_t max_read : {0, 1, 64, 100, 4096}) {
        Result block = run(input + input, {}, max_read, true);
        EXPECT_EQ(block.status, 0);
        EXPECT_EQ(block.out, expected + expected) << max_read;
    }
}

TEST(BlockLines, LinesWithoutACallAreCopiedWhereverTheCallWouldStand) {
    // Where macros are defined, a line of the read block whose text holds no
    // byte that may begin a macro's name is copied without the expander.
    // Only the first 64 bytes of the text are sorted into bits for that
    // test, the rest is scanned: each case puts its piece after text of
    // every length from 0 to 140 bytes.
    struct Case {
        const char* what;
        std::string piece, want;
    };
    const std::vector<Case> cases = {
        {"a call", "X", "1"},
        {"a call with arguments", "F(a,b)", "<a|b>"},
        {"a name's first byte inside a word", "aX", "aX"},
        {"a byte between the names' first bytes that begins no name", "E", "E"},
        {"no call at all", "b", "b"},
    };
    const std::string head = "#define X 1\n#define F(a,b) <a|b>\n#define D 2\n";
    for (const Case& c : cases)
        for (std::size_t len = 0; len <= 140; ++len)
            for (const std::string remark : {"", " ; X"}) {
                std::string text(len, 'a');
                for (std::size_t k = 7; k < len; k += 8) text[k] = ' ';
                if (len != 0) text += ' ';
                const std::string input = head + "  " + text + c.piece + remark + "\n" + text + "\n";
                for (const std::vector<std::string>& options :
                     {std::vector<std::string>{}, {"-s"}, {"-l", "-q"}}) {
                    SCOPED_TRACE(std::string(c.what) + ", after " + std::to_string(len) + " bytes" + remark);
                    const Result block = run(input, options, 0, true);
                    const Result general = run(input, options, 0, false);
                    ASSERT_EQ(block.status, 0);
                    ASSERT_EQ(block.console, general.console);
                    ASSERT_EQ(block.out, general.out);
                    if (options.empty()) {
                        // The blank before a remark stays.
                        ASSERT_EQ(block.out, text + c.want + remark.substr(0, 1) + "\n" + (len ? text + "\n" : ""));
                    }
                }
            }
}
