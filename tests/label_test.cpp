// The label counter and stack past what 32 bits hold: a run of many macro
// calls gets there in seconds, and long has 32 bits on Windows.
#include "label/label.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"

using namespace mekro;

TEST(Labels, CountOnPast32Bits) {
    Positions pos;
    StringConsole console;
    Reporter rep(pos, console);
    Labels labels(rep);
    labels.spec_label_count = 2147483646;
    std::string line = "%%next,push,pcur%%: %%next,push,pcur%% %%swap,ptop%% %%plast%%";
    labels.process_line_spec(line);
    EXPECT_EQ(line, "__2147483647: __2147483648 __2147483647 __2147483648");
    labels.spec_label_count = 4294967295;
    line = "%%next,pcur%%";
    labels.process_line_spec(line);
    EXPECT_EQ(line, "__4294967296");
    EXPECT_EQ(console.text, "");
}
