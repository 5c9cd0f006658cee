// File names as make reads them in a rule.
#include "driver/deps.hpp"

#include <gtest/gtest.h>

using namespace mekro;

TEST(Deps, NamesAreEscapedForMake) {
    const char* cases[][2] = {
        {"plain/name.inc", "plain/name.inc"},
        {"a b", "a\\ b"},
        {"a\tb", "a\\\tb"},
        {"#x", "\\#x"},
        {"c:\\dir\\x", "c\\:\\dir\\x"},  // backslashes before other bytes stay single
        {"$(X)", "$$(X)"},
        {"a\\ b", "a\\\\\\ b"},         // a backslash before a blank is doubled
        {"a\\\\#", "a\\\\\\\\\\#"},
    };
    for (auto& c : cases) EXPECT_EQ(make_escape(c[0]), c[1]) << c[0];
}
