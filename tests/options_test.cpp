// The command-line scan: long options and their values, among the letters.
#include "driver/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mekro;

namespace {

struct Scan {
    Options opts;
    std::vector<std::string> defines, inputs;
    bool usage = false;
};

Scan scan(std::vector<std::string> args) {
    args.insert(args.begin(), "mekro");
    Scan s;
    const OptionActions act{[&](const std::string& d) { s.defines.push_back(d); },
                            [&](const std::string& n) { s.inputs.push_back(n); }};
    try {
        read_command_line(args, s.opts, act);
    } catch (const UsageError&) {
        s.usage = true;
    }
    return s;
}

TEST(Options, LongOptionsThatAreNotUnderstoodAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--", "a.asm"},
        {"--nope", "a.asm"},
        {"--warn=1", "a.asm"},       // a flag takes no value
        {"--map", "a.asm"},          // a value is needed
        {"--map=", "a.asm"},         // and it is not empty
        {"--deps=", "a.asm"},
        {"--include-dir=", "a.asm"},
        {"--line-format=gas", "a.asm"},
        {"--line-format=CA65", "a.asm"},
        {"--label-prefix=", "a.asm"},
        {"--label-prefix=a-b", "a.asm"},
        {"--label-prefix=L ", "a.asm"},
        {"--Help"},
        {"--help-me"},
        {"-q-", "a.asm"},            // a letter '-' stays unknown
    };
    for (const auto& c : cases) EXPECT_TRUE(scan(c).usage) << c[0];
}

TEST(Options, LongOptionsStandAnywhereAmongTheOthers) {
    Scan s = scan({"-q", "--warn", "a.asm", "--include-dir=x", "-dA=1", "--include-dir=y", "--label-prefix=@L",
                   "-o", "--map=v", "--deps=a.d"});
    ASSERT_FALSE(s.usage);
    EXPECT_TRUE(s.opts.quiet_mode);
    EXPECT_TRUE(s.opts.warn);
    EXPECT_EQ(s.inputs, std::vector<std::string>{"a.asm"});
    EXPECT_EQ(s.defines, std::vector<std::string>{"A=1"});
    EXPECT_EQ(s.opts.include_dirs, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(s.opts.label_prefix, "@L");
    // -o takes the next argument whatever it looks like.
    EXPECT_EQ(s.opts.file_output, "--map=v");
    EXPECT_EQ(s.opts.map_file, "");
    EXPECT_EQ(s.opts.deps_file, "a.d");
}

TEST(Options, LineFormatImpliesDotLinesAndTheLastOneCounts) {
    Scan s = scan({"--line-format=cpp", "--line-format=comment", "a.asm"});
    ASSERT_FALSE(s.usage);
    EXPECT_TRUE(s.opts.add_dot_lines);
    EXPECT_EQ(s.opts.line_format->name, "comment");
    Scan plain = scan({"-l", "a.asm"});
    EXPECT_EQ(plain.opts.line_format->name, "mekro");
    EXPECT_EQ(scan({"a.asm"}).opts.add_dot_lines, false);
}

TEST(Options, HelpAndVersionEndTheScan) {
    // What follows them is not looked at, so it cannot draw the usage text.
    Scan s = scan({"--version", "-x", "a.asm", "b.asm"});
    EXPECT_FALSE(s.usage);
    EXPECT_TRUE(s.opts.version);
    EXPECT_TRUE(s.inputs.empty());
    // What comes before them is.
    EXPECT_TRUE(scan({"-x", "--help"}).usage);
}

}  // namespace
