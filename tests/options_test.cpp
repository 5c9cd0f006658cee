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
    std::string why;  // of a usage error
};

Scan scan(std::vector<std::string> args) {
    args.insert(args.begin(), "mekro");
    Scan s;
    const OptionActions act{[&](const std::string& d) { s.defines.push_back(d); },
                            [&](const std::string& n) { s.inputs.push_back(n); }};
    try {
        read_command_line(args, s.opts, act);
    } catch (const UsageError& e) {
        s.usage = true;
        s.why = e.why;
    }
    return s;
}

TEST(Options, LongOptionsThatAreNotUnderstoodSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        std::string why;
    } cases[] = {
        {{"--", "a.asm"}, "unknown option '--'"},
        {{"--nope", "a.asm"}, "unknown option '--nope'; did you mean --notes?"},
        {{"--quiet", "a.asm"}, "unknown option '--quiet'"},
        // A typo: a byte changed, put in, left out, or two swapped.
        {{"--lineformat=ca65", "a.asm"}, "unknown option '--lineformat=ca65'; did you mean --line-format?"},
        {{"--line_format=ca65", "a.asm"}, "unknown option '--line_format=ca65'; did you mean --line-format?"},
        {{"--wran", "a.asm"}, "unknown option '--wran'; did you mean --warn?"},
        {{"--Help"}, "unknown option '--Help'; did you mean --help?"},
        // Too far for a typo, but the start or the whole of an option.
        {{"--include=x", "a.asm"}, "unknown option '--include=x'; did you mean --include-dir?"},
        {{"--help-me"}, "unknown option '--help-me'; did you mean --help?"},
        {{"--warn=1", "a.asm"}, "'--warn=1': --warn takes no value"},
        {{"--ext=", "a.asm"}, "'--ext=': --ext takes no value"},
        {{"--map", "a.asm"}, "'--map' takes =OUTFILE"},
        {{"--deps", "a.asm"}, "'--deps' takes =FILE"},
        {{"--map=", "a.asm"}, "'--map=' takes =OUTFILE, not empty"},
        {{"--deps=", "a.asm"}, "'--deps=' takes =FILE, not empty"},
        {{"--include-dir=", "a.asm"}, "'--include-dir=' takes =DIR, not empty"},
        {{"--line-format=gas", "a.asm"}, "'--line-format=gas': FORMAT is mekro, ca65, cpp or comment"},
        {{"--line-format=CA65", "a.asm"}, "'--line-format=CA65': FORMAT is mekro, ca65, cpp or comment"},
        {{"--syntax=tass", "a.asm"}, "'--syntax=tass': ASM is mekro, ca65, 64tass, acme, xa or dasm"},
        {{"--label-prefix=", "a.asm"}, "'--label-prefix=' takes =TEXT, not empty"},
        {{"--label-prefix=a-b", "a.asm"}, "'--label-prefix=a-b': TEXT is one name, of letters, digits, '_', '@' and '.'"},
        {{"--label-prefix=L ", "a.asm"}, "'--label-prefix=L ': TEXT is one name, of letters, digits, '_', '@' and '.'"},
        // A control byte is shown so that the message stays one line.
        {{"--syntax=ca\n65\t\x7f", "a.asm"}, "'--syntax=ca\\x0a65\\x09\\x7f': ASM is mekro, ca65, 64tass, acme, xa or dasm"},
        // Letters keep the usage text alone.
        {{"-q-", "a.asm"}, ""},
        {{"-o"}, ""},
    };
    for (const auto& c : cases) {
        const Scan s = scan(c.args);
        EXPECT_TRUE(s.usage) << c.args[0];
        EXPECT_EQ(s.why, c.why) << c.args[0];
    }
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
    EXPECT_TRUE(s.opts.map_files.empty());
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
