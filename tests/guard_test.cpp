// A header that is one #ifndef block is not opened again while its name is
// defined: which headers are such, by the opens of a run that includes one
// twice, and a header that changes or goes between its two includes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "memory_run.hpp"

using namespace mekro;
using mekro::testing::BasicMemoryRun;
using mekro::testing::MemoryRun;

namespace {

// One header text with the options of its run. The header is included twice in the same run, and
// kept_out picks the number of opens expected from it.
struct GuardCase {
    const char* what;
    std::string header;
    std::vector<std::string> options;
    bool kept_out;  // the second #include opens nothing
};

// Ends with a line end, so that cases can put text before or after it. It must stay above CASES,
// whose entries are built from it when the program starts.
const std::string PLAIN = "#ifndef G\n#define G\nx\n#endif\n";

// Most headers here differ from a plain guard in one point, so a failure names the rule that
// broke. Some come out differently by option alone: #once inside the block is kept out with --ext
// and opened again without it.
const GuardCase CASES[] = {
    {"a plain guard", PLAIN, {}, true},
    {"blank lines and bare remarks around it", "\n; top\n  \n#ifndef G ; guard\n#define G\n#endif\n\t; end", {}, true},
    {"a bare remark, written with -s", "; top\n" + PLAIN, {"-s"}, false},
    {"a bare remark, written with -r", PLAIN + "; end\n", {"-r"}, false},
    {"blank lines with -s", "  \n" + PLAIN + "\t\n", {"-s"}, true},
    {"text after the block", PLAIN + "after\n", {}, false},
    {"a directive before the block", "#define H\n" + PLAIN, {}, false},
    {"two blocks", PLAIN + "#ifndef G\n#endif\n", {}, false},
    {"an #else of its own", "#ifndef G\n#define G\n#else\nagain\n#endif\n", {}, false},
    {"an #elif of its own", "#ifndef G\n#define G\n#elif H\n#endif\n", {}, false},
    {"nested blocks of one name", "#ifndef G\n#define G\n#ifdef A\n#elif B\n#else\n#endif\n#if C\n#endif\n#endif\n",
     {}, true},
    {"a nested condition of two names", "#ifndef G\n#define G\n#if A | B\n#endif\n#endif\n", {}, false},
    {"a nested #else with text after it", "#ifndef G\n#define G\n#ifdef A\n#else A\n#endif\n#endif\n", {}, false},
    {"a guard of two names", "#ifndef G H\n#define G\n#endif\n", {}, false},
    {"a guard of no name", "#ifndef\n#define G\n#endif\n", {}, false},
    {"an #endif with text after it", "#ifndef G\n#define G\n#endif G\n", {}, false},
    {"a body", "#ifndef G\n#define G\n#begindef M(Pa)\n  lda Pa\n#enddef\n#endif\n", {}, true},
    {"a directive in a body", "#ifndef G\n#define G\n#begindef M\n#ifdef A\n#enddef\n#endif\n", {}, false},
    {"an #enddef with text after it", "#ifndef G\n#define G\n#begindef M\n#enddef M\n#endif\n", {}, false},
    {"#msg, #error, #undef, #include and a '#' alone",
     "#ifndef G\n#define G\n#msg m\n#error e\n#undef U\n#include \"none.inc\"\n#\n#endif\n", {}, true},
    {"an unknown directive", "#ifndef G\n#define G\n#bogus\n#endif\n", {}, false},
    {"a stray #enddef", "#ifndef G\n#define G\n#enddef\n#endif\n", {}, false},
    {"#once and #warning under --ext", "#ifndef G\n#define G\n#once\n#warning w\n#endif\n", {"--ext"}, true},
    {"a loop under --ext", "#ifndef G\n#define G\n#rept 2\n#endrept\n#endif\n", {"--ext"}, false},
    {"#once without --ext", "#ifndef G\n#define G\n#once\n#endif\n", {}, false},
    {"a backslash", "#ifndef G\n#define G\nx \\\ny\n#endif\n", {}, false},
    {"a control byte", "#ifndef G\r\n#define G\r\n#endif\r\n", {}, false},
    {"a line too long", "#ifndef G\n#define G\n" + std::string(MAX_LINE, 'x') + "\n#endif\n", {}, false},
    {"no #endif", "#ifndef G\n#define G\n", {}, false},
    {"a name it does not define", "#ifndef G\n#endif\n", {}, false},
    {"--warn", PLAIN, {"--warn"}, false},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// GuardCase. Without it a failed case would be shown as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

class Guarded : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guarded, IsOpenedAgainOnlyWhenItMayDoSomething) {
    const GuardCase& c = GetParam();
    // Both settings of block must lead to the same number of opens.
    for (bool block : {true, false}) {
        // A new run for each setting, so that neither the count of opens nor a defined G carries
        // over.
        MemoryRun r;
        r.fs.files["main.asm"] = "#include \"g.inc\"\n#include \"g.inc\"\n";
        r.fs.files["g.inc"] = c.header;
        r.block = block;
        r.run(c.options);
        // main.asm is one open and the first include another; a header that is not kept out adds a
        // third. Output and status are left unchecked, as some headers hold errors on purpose.
        EXPECT_EQ(r.fs.opens, c.kept_out ? 2u : 3u) << c.what;
    }
}

// The prefix makes this suite Cases/Guarded, apart from the plain Guarded tests below.
INSTANTIATE_TEST_SUITE_P(Cases, Guarded, ::testing::ValuesIn(CASES));

// Past a megabyte of headers kept to be looked at later, each is looked at
// as it ends: every one is still kept out the second time.
TEST(Guarded, ManyLargeHeadersAreAllKeptOut) {
    MemoryRun r;
    std::string main_file;
    // 80 headers of at least 15000 bytes make 1200000, more than the 1048576 of a megabyte.
    const int headers = 80;
    // The second round starts after all the headers have been read once, so the whole amount has
    // gone by before the first one comes again.
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < headers; ++k) main_file += "#include \"h" + std::to_string(k) + ".inc\"\n";
    r.fs.files["main.asm"] = main_file;
    for (int k = 0; k < headers; ++k) {
        // Each header needs a name of its own: with a shared one, the first header would switch
        // off the blocks of the others.
        const std::string name = "H" + std::to_string(k);
        // For H0 these two lines take 22 bytes, and 882 filler lines of 17 bytes bring the text to
        // 15016, the first size not below 15000.
        std::string text = "#ifndef " + name + "\n#define " + name + "\n";
        while (text.size() < 15000) text += "    nop ; filler\n";
        r.fs.files["h" + std::to_string(k) + ".inc"] = text + "#endif\n";
    }
    r.run({"-q"});
    EXPECT_EQ(r.status, 0);
    // One open for main.asm and one for each header, 81 in all; a header opened again would raise
    // the count.
    EXPECT_EQ(r.fs.opens, 1u + headers);
}

// Opening touch.inc changes or removes g.inc.
struct ChangingFileSystem : MemoryFileSystem {
    std::string later;  // what g.inc holds then
    bool removed = false;
    // The change is made during an open, which places it between the two includes of g.inc within
    // a single run. It comes before the base class opens touch.inc itself, so that file must be in
    // the map too.
    std::unique_ptr<InputFile> open_read(const std::string& name) override {
        if (name == "touch.inc" && removed) files.erase("g.inc");
        if (name == "touch.inc" && !removed) files["g.inc"] = later;
        return MemoryFileSystem::open_read(name);
    }
};

TEST(Guarded, ChangedBetweenItsIncludesIsReadAgain) {
    BasicMemoryRun<ChangingFileSystem> r;
    r.fs.files = {{"main.asm", "#include \"g.inc\"\n#include \"touch.inc\"\n#include \"g.inc\"\n"},
                  {"touch.inc", ""},
                  {"g.inc", PLAIN}};
    // The added line stands outside the block, so it is written even though G is defined by then.
    r.fs.later = "changed\n" + PLAIN;
    r.run({"-q"});
    // The first include writes x and defines G. The second writes "changed" and skips the block,
    // so x does not come twice; keeping the old header out would leave "x" alone.
    EXPECT_EQ(r.out(), "x\nchanged\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Guarded, GoneBetweenItsIncludesCannotBeOpened) {
    BasicMemoryRun<ChangingFileSystem> r;
    r.fs.files = {{"main.asm", "#include \"g.inc\"\n#include \"touch.inc\"\n#include \"g.inc\"\n"},
                  {"touch.inc", ""},
                  {"g.inc", PLAIN}};
    // With this set, g.inc is erased and the text in later is not used.
    r.fs.removed = true;
    r.run({"-q"});
    EXPECT_EQ(r.console.text, "main.asm:3: can't open include file \"g.inc\"\nsummary: 1 error(s)\n");
    EXPECT_EQ(r.status, STATUS_FAIL);
}

}  // namespace
