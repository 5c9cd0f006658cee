/*
 * Checks how a repeat count is read in decimal, hexadecimal or binary, and how a list is cut into
 * items at its commas, each from a table of texts.
 */
#include "driver/loops.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/items.hpp"

using namespace mekro;

TEST(Loops, CountsInEachBaseAndAtTheirEdges) {
    struct Case {
        const char* text;
        bool ok;
        unsigned long count;
    };
    // 65535 is the largest count accepted in each base: "%10000000000000000", a 1 and sixteen
    // zeros, is 65536 and is refused like "$10000".
    const Case cases[] = {
        {"0", true, 0},          {"65535", true, 65535},   {"65536", false, 0},   {"000012", true, 12},
        {"$FFFF", true, 65535},  {"$ffff", true, 65535},   {"$10000", false, 0},  {"%1111111111111111", true, 65535},
        {"%10000000000000000", false, 0}, {"%102", false, 0}, {"$", false, 0},   {"%", false, 0},
        {"  7  ", true, 7},      {"7 ; seven", true, 7},   {"7 8", false, 0},     {"1a", false, 0},
        {"-1", false, 0},        {"99999999999999999999", false, 0},               {"$1g", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 12345, so a read that reports success without storing a count fails
        // below.
        unsigned long n = 12345;
        EXPECT_EQ(read_count(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.count) << c.text;
        }
    }
}

TEST(Loops, ItemsSplitOutsideParenthesesAndStrings) {
    struct Case {
        const char* list;
        std::vector<std::string> items;
    };
    // A blank list has no items, yet "a," has two, the second empty. An unmatched ')' leaves the
    // next comma splitting, while an unclosed '(' holds its commas to the end.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {"a"}},
        {" a , b ", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"(1,2),3", {"(1,2)", "3"}},
        {"((1,2),3)", {"((1,2),3)"}},
        {"\"x,y\",z", {"\"x,y\"", "z"}},
        {"\"(\",z", {"\"(\"", "z"}},
        {"a),b", {"a)", "b"}},
        {"(a,b", {"(a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_items(c.list, Lexer()), c.items) << c.list;
}
