// The four line formats on one program: an include, a multi-line body, a
// name with a quote and a backslash (found through the system locations),
// and a line joined from two. Each must name the innermost file and the
// line as -l does, in its own syntax, and --map must read each back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "memory_run.hpp"
#include "output/marks.hpp"

using namespace mekro;

namespace {

// The messages --map is given: "mekro.out:N: TEXT" for each line N of
// out that told gives a TEXT for (an empty one: no message).
template <class Told>
std::string messages_at(const std::string& out, Told told) {
    std::string messages;
    long n = 0;
    for (std::size_t p = 0; p < out.size(); p = out.find('\n', p) + 1) {
        const std::string line = out.substr(p, out.find('\n', p) - p);
        ++n;
        if (const std::string text = told(line); !text.empty())
            messages += "mekro.out:" + std::to_string(n) + ": " + text + "\n";
    }
    return messages;
}

const char* const MAIN =
    "#begindef TWO\n"
    "  lda #1\n"
    "  sta $d020\n"
    "#enddef\n"
    "\tfirst\n"
    "#include \"inc/a.inc\"\n"
    "TWO\n"
    "#include <q\"b\\c.inc>\n"
    "last \\\n"
    " joined\n";

struct Fixture : mekro::testing::MemoryRun {
    Fixture() { system_includes = {"sys/%s"}; }
    int run(const std::vector<std::string>& options) {
        fs.files["main.asm"] = MAIN;
        fs.files["inc/a.inc"] = "in_a\nTWO\n";
        fs.files["sys/q\"b\\c.inc"] = "in_q\n";
        fs.mtimes["inc/a.inc"] = 1700000000;
        std::vector<std::string> args{"-q"};
        args.insert(args.end(), options.begin(), options.end());
        return BasicMemoryRun::run(args).status;
    }
};

TEST(LineFormat, EachFormatNamesTheInnermostFileAndLine) {
    struct Case {
        const char* option;
        const char* out;
    };
    const Case cases[] = {
        {"--line-format=mekro",
         "\t.line 5,main.asm\nfirst\n"
         "\t.line 1,inc/a.inc,main.asm\nin_a\n"
         "\t.line 2,inc/a.inc,main.asm\nlda #1\n  sta $d020\n"
         "\t.line 7,main.asm\nlda #1\n  sta $d020\n"
         "\t.line 1,sys/q\"b\\c.inc,main.asm\nin_q\n"
         "\t.line 10,main.asm\nlast  joined\n"},
        {"--line-format=ca65",
         ".dbg file, \"main.asm\", SIZE, 0\n.dbg line, \"main.asm\", 5\nfirst\n"
         ".dbg file, \"inc/a.inc\", 9, 1700000000\n.dbg line, \"inc/a.inc\", 1\nin_a\n"
         ".dbg line, \"inc/a.inc\", 2\nlda #1\n  sta $d020\n"
         ".dbg line, \"main.asm\", 7\nlda #1\n  sta $d020\n"
         ".dbg file, \"sys/q_b\\c.inc\", 5, 0\n.dbg line, \"sys/q_b\\c.inc\", 1\nin_q\n"
         ".dbg line, \"main.asm\", 10\nlast  joined\n"},
        {"--line-format=cpp",
         "# 5 \"main.asm\"\nfirst\n"
         "# 1 \"inc/a.inc\"\nin_a\n"
         "# 2 \"inc/a.inc\"\nlda #1\n# 2 \"inc/a.inc\"\n  sta $d020\n"
         "# 7 \"main.asm\"\nlda #1\n# 7 \"main.asm\"\n  sta $d020\n"
         "# 1 \"sys/q\\\"b\\\\c.inc\"\nin_q\n"
         "# 10 \"main.asm\"\nlast  joined\n"},
        {"--line-format=comment",
         "; line 5 \"main.asm\"\nfirst\n"
         "; line 1 \"inc/a.inc\"\nin_a\n"
         "; line 2 \"inc/a.inc\"\nlda #1\n  sta $d020\n"
         "; line 7 \"main.asm\"\nlda #1\n  sta $d020\n"
         "; line 1 \"sys/q\"b\\c.inc\"\nin_q\n"
         "; line 10 \"main.asm\"\nlast  joined\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_EQ(f.run({c.option}), 0) << c.option << "\n" << f.console.text;
        std::string want = c.out;
        if (const auto at = want.find("SIZE"); at != std::string::npos) want.replace(at, 4, std::to_string(std::strlen(MAIN)));
        EXPECT_EQ(f.fs.files["mekro.out"], want) << c.option;

        // Every output line maps back to where -l says it came from.
        Fixture m;
        m.fs.files["prog.s"] = f.fs.files["mekro.out"];
        std::string messages;
        for (int n = 1; n <= 16; ++n) messages += "prog.s:" + std::to_string(n) + ": e\n";
        m.fs.standard_input = messages;
        ASSERT_EQ(m.BasicMemoryRun::run({"--map=prog.s"}, "").status, 0);
        const std::string& got = m.console.text;
        EXPECT_NE(got.find("main.asm:5: e\ninc/a.inc:1: e\n"), std::string::npos) << c.option << "\n" << got;
        EXPECT_NE(got.find("main.asm:7: e\nmain.asm:7: e\n"), std::string::npos) << c.option << "\n" << got;
        EXPECT_NE(got.find("main.asm:10: e\n"), std::string::npos) << c.option << "\n" << got;
    }
}

// The command line can name a file with any byte: a line end in the name
// must not split a mark into two lines, and the cpp format's escapes are
// those of the C preprocessor, which --map reads back.
TEST(LineFormat, EachMarkStaysOneLineWhateverTheName) {
    const std::string name = "a\tq\"b\\c\nd\re\x7f.asm";
    struct Case {
        const char* option;
        const char* out;
    };
    const Case cases[] = {
        {"-l", "\t.line 1,\"a\\011q\\\"b\\\\c\\012d\\015e\\177.asm\"\nx\n"},
        {"--line-format=ca65", ".dbg file, \"a\tq_b\\c_d_e\x7f.asm\", 2, 0\n.dbg line, \"a\tq_b\\c_d_e\x7f.asm\", 1\nx\n"},
        {"--line-format=cpp", "# 1 \"a\\011q\\\"b\\\\c\\012d\\015e\\177.asm\"\nx\n"},
        {"--line-format=comment", "; line 1 \"a\tq\"b\\c_d_e\x7f.asm\"\nx\n"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        StringConsole console;
        fs.files[name] = "x\n";
        mekro::Run run(fs, console);
        ASSERT_EQ(run.main({"mekro", "-q", c.option, name}), 0) << c.option << "\n" << console.text;
        EXPECT_EQ(fs.files["mekro.out"], c.out) << c.option;
    }
    MemoryFileSystem fs;
    StringConsole console;
    fs.files["prog.s"] = cases[2].out;
    fs.standard_input = "prog.s:2: e\n";
    mekro::Run mapper(fs, console);
    ASSERT_EQ(mapper.main({"mekro", "--map=prog.s"}), 0);
    EXPECT_EQ(console.text, name + ":1: e\n");
}

// Every format written by a run and read back by --map: each output line
// maps to its file, named as far as the format can carry the name, and its
// line, whatever bytes the names hold.
TEST(LineFormat, EveryFormatReadsBackTheNamesItWrote) {
    const std::string main = "m,a\"i\\n\tx\ry\nz\x7f.asm";
    const std::string inc = "sys/i,n\"c\\l\tu\x7f.inc";  // as found by <...>
    struct Case {
        std::string_view format;
        const char* lost;  // the bytes it writes as '_'
    };
    // ca65 strings have no escapes; only cpp's escapes and mekro's quoted
    // names carry a line end.
    const Case cases[] = {{"mekro", ""}, {"ca65", "\"\r\n"}, {"cpp", ""}, {"comment", "\r\n"}};
    auto carried = [](std::string name, const char* lost) {
        for (char& c : name)
            if (std::strchr(lost, c) != nullptr && c != '\0') c = '_';
        return name;
    };
    for (const LineFormat& format : line_formats()) {
        const Case* c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) { return k.format == format.name; });
        ASSERT_NE(c, std::end(cases)) << format.name << ": a format without a case here";
        MemoryFileSystem fs;
        StringConsole console;
        fs.files[main] = "one\n#include <i,n\"c\\l\tu\x7f.inc>\nthree\n";
        fs.files[inc] = "two\n";
        mekro::Run run(fs, console, {"sys/%s"});
        ASSERT_EQ(run.main({"mekro", "-q", "--line-format=" + std::string(format.name), main}), 0) << console.text;

        // A message at each text line of the output.
        const std::string out = fs.files["mekro.out"];
        fs.standard_input = messages_at(out, [](const std::string& line) {
            return line == "one" || line == "two" || line == "three" ? line : std::string();
        });
        StringConsole mapped;
        mekro::Run mapper(fs, mapped);
        ASSERT_EQ(mapper.main({"mekro", "--map=mekro.out"}), 0);
        EXPECT_EQ(mapped.text, carried(main, c->lost) + ":1: one\n" + carried(inc, c->lost) + ":1: two\n" +
                                   carried(main, c->lost) + ":3: three\n")
            << format.name << "\n" << out;
    }
}

// With --notes every format carries, before each line a body brought, the
// macro and the body line, and --map --notes reads them back under the
// message of that line, whatever bytes the name of the body's file holds.
TEST(LineFormat, EveryFormatReadsBackTheBodyMarks) {
    const std::string lib = "l:i\"b\\\t,x.inc";  // as found by <...>, and named so
    for (const LineFormat& format : line_formats()) {
        MemoryFileSystem fs;
        StringConsole console;
        fs.files["main.asm"] = "#include <" + lib + ">\nzero\nBODY\nthree\n";
        fs.files["sys/" + lib] = "#begindef BODY\n one\n\n two\n#enddef\n";
        mekro::Run run(fs, console, {"sys/%s"});
        ASSERT_EQ(run.main({"mekro", "-q", "--notes", "--line-format=" + std::string(format.name), "main.asm"}), 0)
            << console.text;
        const std::string out = fs.files["mekro.out"];
        fs.standard_input = messages_at(out, [](const std::string& line) {
            if (line.empty()) return std::string("empty");
            return line == "zero" || line == "one" || line == " two" || line == "three" ? line : std::string();
        });
        StringConsole mapped;
        mekro::Run mapper(fs, mapped);
        ASSERT_EQ(mapper.main({"mekro", "--notes", "--map=mekro.out"}), 0);
        const std::string note = "note: in expansion of BODY, body line " + lib + ":";
        EXPECT_EQ(mapped.text, "main.asm:2: zero\nmain.asm:3: one\n" + note + "2\nmain.asm:3: empty\n" + note +
                                   "3\nmain.asm:3:  two\n" + note + "4\nmain.asm:4: three\n")
            << format.name << "\n" << out;
    }
}

TEST(LineFormat, LAloneIsTheMekroFormatAndTheFormatImpliesL) {
    Fixture a, b;
    ASSERT_EQ(a.run({"-l"}), 0);
    ASSERT_EQ(b.run({"--line-format=mekro"}), 0);
    EXPECT_EQ(a.fs.files["mekro.out"], b.fs.files["mekro.out"]);
}

}  // namespace
