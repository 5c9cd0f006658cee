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
