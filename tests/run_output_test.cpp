// Where a whole run leaves its output, in memory: an old output survives a
// run that fails to write and a run that cannot start (a dependency file
// named like the output among them), and a file system that cannot write
// beside the name lets no input be read from the output it has just made.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "memory_run.hpp"

using namespace mekro;

namespace {

// A file system with no room for a file beside another: every output is
// written in place.
class InPlaceFileSystem : public MemoryFileSystem {
public:
    std::unique_ptr<OutputFile> replace(const std::string& name) override { return create(name); }
};

struct Case {
    const char* name;          // the test's
    const char* what;
    bool in_place;             // outputs written in place
    std::size_t output_limit;  // bytes an output takes, as on a full disk
    bool broken_console;       // every write to standard output fails
    std::vector<std::string> args;
    const char* output;        // the output's name
    const char* said;          // standard output
    int status;
    const char* out;           // the output afterwards; null: empty, or none
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

constexpr std::size_t NO_LIMIT = static_cast<std::size_t>(-1);

const Case CASES[] = {
    {"InputIsNewOutput", "an input named like the output it made itself", true, NO_LIMIT, false, {"new.asm", "-o", "new.asm"}, "new.asm",
     "outputfile is the same as inputfile\n", 255, nullptr},
    {"InputIsNewDefaultOutput", "the same, with the default name", true, NO_LIMIT, false, {"mekro.out"}, "mekro.out",
     "outputfile is the same as inputfile\n", 255, nullptr},
    {"FullDisk", "a full disk keeps the old output", false, 5, false, {"main.asm"}, "mekro.out",
     "Working...\ncan't write to outputfile\n", 255, "old output\n"},
    {"MissingInput", "a missing input keeps the old output", false, NO_LIMIT, false, {"mian.asm"}, "mekro.out", "can't open inputfile\n", 255,
     "old output\n"},
    {"DepsIsOutput", "a dependency file named like the output keeps the old output", false, NO_LIMIT, false,
     {"main.asm", "--deps=mekro.out"}, "mekro.out", "depsfile is the same as outputfile\n", 255, "old output\n"},
    {"DepsIsOutputInPlace", "the same where the output is written in place: it is not even emptied", true, NO_LIMIT, false,
     {"main.asm", "-o", "out.s", "--deps=out.s"}, "out.s", "depsfile is the same as outputfile\n", 255, "old output\n"},
    {"FailedConsole", "a failed standard output leaves the output whole", false, NO_LIMIT, true, {"main.asm"}, "mekro.out", "", 0,
     "first\nsecond\n"},
};

class RunOutput : public ::testing::TestWithParam<Case> {};

template <class FS>
void leaves_the_output(const Case& c) {
    mekro::testing::BasicMemoryRun<FS> r;
    r.fs.files["main.asm"] = "first\nsecond\n";
    // An old output, unless the input is to be found at the output's name.
    if (c.args[0] != c.output) r.fs.files[c.output] = "old output\n";
    r.fs.output_limit = c.output_limit;
    r.console.broken = c.broken_console;
    r.run(c.args, "");
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.console.text, c.said) << c.what;
    auto it = r.fs.files.find(c.output);
    if (c.out) {
        ASSERT_NE(it, r.fs.files.end()) << c.what;
        EXPECT_EQ(it->second, c.out) << c.what;
    } else if (it != r.fs.files.end()) {
        // Made by the run, and not read by it.
        EXPECT_EQ(it->second, "") << c.what;
    }
}

TEST_P(RunOutput, LeavesTheOutput) {
    const Case& c = GetParam();
    if (c.in_place)
        leaves_the_output<InPlaceFileSystem>(c);
    else
        leaves_the_output<MemoryFileSystem>(c);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunOutput, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
