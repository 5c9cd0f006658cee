// A -d body comes from the command line as it stands, control bytes and all.
// It goes through the body encoder with no formal names: a tab becomes a
// blank, byte 1 stays a line break, every other control byte is dropped, so
// no byte 2 to 11 is ever taken for a parameter of a macro that has none.
// (Golden cases cannot carry such bytes on their command line.) And a body
// that the end of the input cuts short still makes a macro, which no later
// line can show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "macro/define.hpp"
#include "memory_run.hpp"

using namespace mekro;

namespace {

std::string run_with(const std::string& define, const std::string& text, int* status = nullptr) {
    mekro::testing::MemoryRun r;
    r.system_includes = {};
    r.fs.files["main.asm"] = text;
    r.run({"-q", define});
    if (status) *status = r.status;
    return r.out();
}

TEST(MacroPredefine, ControlBytesInBody) {
    int st = -1;
    std::string body = std::string("-dC=a\x01") + "b\x02" + "c\x0b" + "d\te\x1f" + "f\x0c";
    EXPECT_EQ(run_with(body, "C\n", &st), "a\nbcd ef\n");
    EXPECT_EQ(st, 0);
}

TEST(MacroPredefine, ControlByteIsNoReferenceInCallOrDefinition) {
    // P's byte 2 would stand for the first argument of M if it were kept.
    std::string text =
        "#define M(a) [a P a]\n"
        "M(1)\n"
        "P\n";
    EXPECT_EQ(run_with(std::string("-dP=<\x02>"), text), "[1 <> 1]\n<>\n");
}

TEST(MacroEncode, BytesAtEveryPlaceOfTheBlocks) {
    // The encoder copies the text between the bytes it decides on in one
    // piece, sixteen bytes at a time: each case behind every length of
    // padding from 0 to 40 bytes, and with as many bytes after it, comes
    // out the same; and a limit stops it at its byte.
    const std::vector<std::string> formals = {"a", "bc"};
    const std::string p1(1, static_cast<char>(PARAM_BASE)), p2(1, static_cast<char>(PARAM_BASE + 1));
    struct Case {
        const char* what;
        std::string text, want;
    };
    const std::vector<Case> cases = {
        {"a parameter", "a", p1},
        {"the second parameter", "bc", p2},
        {"no parameter without a separator after it", "bcd b", "bcd b"},
        {"a tab", "\t", " "},
        {"a control byte", "\x05", ""},
        {"a line break", "\x01", "\x01"},
        {"all of them", "\ta\x05" "bc\x01", " " + p1 + p2 + "\x01"},
    };
    for (const Case& c : cases) {
        for (std::size_t pad = 0; pad <= 40; ++pad) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(pad) + " bytes before and after");
            const std::string around(pad, '-');
            std::string out;
            const std::string text = around + c.text + around;
            EXPECT_EQ(encode_body(text, formals, out), text.size());
            EXPECT_EQ(out, around + c.want + around);
            std::string cut;
            encode_body(text, formals, cut, pad + 1);
            EXPECT_EQ(cut, (around + c.want + around).substr(0, pad + 1));
        }
    }
}

TEST(MacroBeginDef, DefinedWithoutEnddef) {
    MemoryFileSystem fs;
    StringConsole out;
    fs.files["main.asm"] = "#define X 1\n#begindef M(a)\none\ta X\n\ntwo\n";
    mekro::Run run(fs, out, {});
    EXPECT_EQ(run.main({"mekro", "-q", "main.asm"}), 255);
    EXPECT_EQ(out.text, "main.asm:6: begindef without enddef\nsummary: 1 error(s)\n");
    const MacroTable& t = run.table();
    ASSERT_EQ(t.defcount(), 2u);
    EXPECT_EQ(t[1].name, "M");
    EXPECT_EQ(t[1].parcount, 1);
    EXPECT_EQ(t[1].body, "one \x02 1\x01\x01two");
}

}  // namespace
