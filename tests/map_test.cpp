// Line markers read back, in each format mekro writes, and the lines after
// a marker that counts on.
#include "map/position_map.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace mekro;

namespace {

TEST(Map, ReadsTheMarkersOfEveryFormat) {
    struct Case {
        const char* text;
        bool marker;
        const char* file;
        long line;
        bool counts_on;
    };
    // Of the files a .line marker lists, the first is taken. Backslash escapes are undone for the
    // '#' form alone: the .dbg name keeps its backslash, and the "; line" name runs to the last
    // quote, inner quotes included.
    const Case cases[] = {
        {"\t.line 12,inc.asm,main.asm", true, "inc.asm", 12, false},
        {"\t.line 3,main.asm", true, "main.asm", 3, false},
        {".dbg line, \"a\\b c.inc\", 7", true, "a\\b c.inc", 7, false},
        {".dbg file, \"a.inc\", 10, 1700000000", false, "", 0, false},
        {"# 5 \"dir\\\\a \\\"q\\\".inc\"", true, "dir\\a \"q\".inc", 5, true},
        {"# 5 \"a.inc\" 2", true, "a.inc", 5, true},
        {"#line 8 \"a.inc\"", true, "a.inc", 8, true},
        {"; line 9 \"a \"q\".inc\"", true, "a \"q\".inc", 9, false},
        {"; line 9 a.inc", false, "", 0, false},
        {"# 5 \"open", false, "", 0, false},
        {"#include \"a.inc\"", false, "", 0, false},
        {".line x,a.inc", false, "", 0, false},
        {"lda #1", false, "", 0, false},
        {"", false, "", 0, false},
    };
    for (const Case& c : cases) {
        Marker m;
        ASSERT_EQ(read_marker(c.text, m), c.marker) << c.text;
        // A refused line ends here, so what the marker then holds is left untested.
        if (!c.marker) continue;
        EXPECT_EQ(m.file, c.file) << c.text;
        EXPECT_EQ(m.line, c.line) << c.text;
        EXPECT_EQ(m.counts_on, c.counts_on) << c.text;
    }
}

TEST(Map, LinesAfterACppMarkerCountOnAndOthersDoNot) {
    const PositionMap map("x\n# 20 \"a.inc\"\none\ntwo\n\t.line 7,b.inc,a.inc\nthree\nfour\n");
    EXPECT_EQ(map.find(1).file, nullptr);
    const long want[][2] = {{2, 20}, {3, 20}, {4, 21}, {5, 7}, {6, 7}, {7, 7}, {100, 7}};
    for (auto& w : want) {
        const SourcePosition p = map.find(w[0]);
        ASSERT_NE(p.file, nullptr) << w[0];
        EXPECT_EQ(p.line, w[1]) << w[0];
        EXPECT_EQ(*p.file, w[0] < 5 ? "a.inc" : "b.inc") << w[0];
    }
}

TEST(Map, ANameWithBlanksIsFoundWhole) {
    const PositionMap map("\t.line 4,x.asm\n");
    // The name matches whole, behind further directories, or as its last part alone. "dir/p.s" is
    // merely what follows the blank in "my dir/p.s", so that message must come back unchanged.
    const MessageMapper mapper("my dir/p.s", map);
    EXPECT_EQ(mapper.rewrite("my dir/p.s:1: e"), "x.asm:4: e");
    EXPECT_EQ(mapper.rewrite("/home/my dir/p.s(1) e"), "x.asm(4) e");
    EXPECT_EQ(mapper.rewrite("File p.s, line 1"), "File x.asm, line 4");
    EXPECT_EQ(mapper.rewrite("dir/p.s:1: e"), "dir/p.s:1: e");
}

}  // namespace
