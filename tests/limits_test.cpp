// The limits that an assembler's sources run into, lifted under --syntax:
// as many macros as memory holds, bodies up to 1 MiB, with the message of
// mekro's own limit at the new one. Without --syntax the limits stand.
// (Sources of this size are made here rather than kept as golden cases.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/define.hpp"
#include "macro/table.hpp"
#include "memory_run.hpp"

using mekro::testing::run_in_memory;

namespace {

TEST(Limits, AsManyMacrosAsMemoryHolds) {
    const std::size_t n = 20 * mekro::MAX_DEFS;
    std::string text;
    for (std::size_t k = 0; k < n; ++k) text += "#define M" + std::to_string(k) + " v" + std::to_string(k) + "\n";
    text += "M0 M" + std::to_string(n / 2) + " M" + std::to_string(n - 1) + "\n";
    text += "#undef M0\nM0\n";
    const auto lifted = run_in_memory(text, {"-q", "--syntax=ca65"});
    EXPECT_EQ(lifted.status, 0) << lifted.said.substr(0, 200);
    EXPECT_EQ(lifted.out, "v0 v" + std::to_string(n / 2) + " v" + std::to_string(n - 1) + "\nM0\n");

    const auto standing = run_in_memory(text, {"-q"});
    EXPECT_EQ(standing.status, 255);
    EXPECT_EQ(standing.said.substr(0, 31), "main.asm:301: too many defines\n");
}

// A body of lines of width - 1 bytes, each with its line break width bytes
// of the body; the #enddef is on line lines + 2.
std::string body_of(std::size_t lines, std::size_t width) {
    std::string text = "#begindef BIG\n";
    for (std::size_t k = 0; k < lines; ++k) text += std::string(width - 1, 'x') + "\n";
    return text + "#enddef\nBIG\n";
}

TEST(Limits, BodiesUpTo1MiB) {
    struct Case {
        std::string option;
        std::size_t width, lines;
        bool too_long;
        std::size_t out_lines;
    };
    const std::size_t fit = mekro::LONG_BODY / 1024;  // one byte short, the last break dropped
    const Case cases[] = {
        {"--syntax=dasm", 1024, fit, false, fit},
        {"--syntax=dasm", 1024, fit + 1, true, fit},
        {"--syntax=mekro", 200, mekro::MAX_BODY / 200, false, mekro::MAX_BODY / 200},
        {"--syntax=mekro", 200, mekro::MAX_BODY / 200 + 1, true, mekro::MAX_BODY / 200},
    };
    for (const Case& c : cases) {
        const auto r = run_in_memory(body_of(c.lines, c.width), {"-q", c.option});
        const std::string said =
            c.too_long ? "main.asm:" + std::to_string(c.lines + 2) + ": macro too long\nsummary: 1 error(s)\n" : "";
        EXPECT_EQ(r.said, said) << c.option << " " << c.lines;
        std::string want;
        for (std::size_t k = 0; k < c.out_lines; ++k) want += std::string(c.width - 1, 'x') + "\n";
        EXPECT_TRUE(r.out == want) << c.option << " " << c.lines << ": " << r.out.size() << " bytes";
    }
}

}  // namespace
