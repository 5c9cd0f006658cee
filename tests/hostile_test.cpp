// Hostile inputs that are too large to keep as golden cases: they are made
// here, run through the whole preprocessor (in memory, or on real files
// where the file system's own failures are the point) and checked for their
// exact messages, status and output.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "memory_run.hpp"

using namespace mekro;

namespace {

using Result = mekro::testing::Outcome;
using mekro::testing::run_in_memory;

std::string join(const std::string& part, int times, const std::string& sep) {
    std::string s;
    for (int k = 0; k < times; ++k) {
        if (k) s += sep;
        s += part;
    }
    return s;
}

#if !defined(_WIN32)
// Real files, for the tests below that need a POSIX system: file modes,
// /proc and /dev/full have no like on Windows.

// A fresh folder under /tmp, removed at the end.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        char templ[] = "/tmp/mekro-hostile-XXXXXX";
        path = mkdtemp(templ);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name, const std::string& text) const {
        std::string p = (path / name).string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

Result run_on_disk(std::vector<std::string> args) {
    PosixFileSystem fs;
    StringConsole console;
    args.insert(args.begin(), "mekro");
    Run run(fs, console);
    const int status = run.main(args);
    return {status, {}, console.text};
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
#endif

}  // namespace

// 20 MiB in one physical line: cut into pieces of 499 characters, each
// reported as too long, and the 47 left over make the last line.
TEST(Hostile, TwentyMegabyteLine) {
    const std::size_t n = 20u << 20;  // 42027 pieces of 499 and 47 over
    std::string text(n, 'x');
    text += '\n';
    Result r = run_in_memory(text, {});
    const std::size_t pieces = n / 499;
    ASSERT_EQ(pieces, 42027u);
    std::string said = "Working...\n";
    for (std::size_t k = 1; k <= pieces; ++k) said += "main.asm:" + std::to_string(k) + ": line too long\n";
    said += "summary: 42027 error(s)\n";
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.said, said);
    std::string out;
    for (std::size_t k = 0; k < pieces; ++k) out += std::string(499, 'x') + '\n';
    out += std::string(47, 'x') + '\n';
    EXPECT_TRUE(r.out == out) << "output of " << r.out.size() << " bytes, " << out.size() << " expected";
}

// A million short lines of four shapes, with ".line" directives; once with
// no macro defined and once with one, and each both ways through the line
// loop.
TEST(Hostile, MillionShortLines) {
    std::string text;
    for (int i = 1; i <= 1000000; ++i) {
        switch (i % 4) {
        case 1: text += "  lda #1 ; c\n"; break;
        case 2: text += "\n"; break;
        case 3: text += "L: X\n"; break;
        default: text += "\t\tbne L\n"; break;
        }
    }
    for (bool with_macro : {false, true}) {
        std::string out;
        for (int i = 1; i <= 1000000; ++i) {
            const char* line = nullptr;
            switch (i % 4) {
            case 1: line = "lda #1 "; break;
            case 3: line = with_macro ? "L: nop" : "L: X"; break;
            case 0: line = "bne L"; break;
            }
            if (!line) continue;
            out += "\t.line " + std::to_string(i) + ",main.asm\n";
            out += line;
            out += '\n';
        }
        std::vector<std::string> options{"-l"};
        if (with_macro) options.push_back("-dX=nop");
        for (bool block : {true, false}) {
            Result r = run_in_memory(text, options, block);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.said, "Working...\ndone, no errors\n");
            EXPECT_TRUE(r.out == out) << "macro " << with_macro << ", block " << block << ": " << r.out.size()
                                      << " bytes, " << out.size() << " expected";
        }
    }
}

// The largest multi-line body that draws no report (999 bytes: ten lines
// and nine line breaks) used 249 times in one line, and a single-line macro
// made of 100 uses of it used 60 times, which makes a line of 6 MB; both are
// written whole, each line break of a body as a line end.
TEST(Hostile, HugeExpansions) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 10; ++k) lines.push_back(std::string(k < 10 ? 100 : 90, static_cast<char>('0' + k % 10)));
    std::string body = join(lines[0], 1, "");
    for (int k = 1; k < 10; ++k) body += '\n' + lines[k];
    ASSERT_EQ(body.size(), 999u);

    std::string text = "#begindef M\n";
    for (const auto& l : lines) text += l + "\n";
    text += "#enddef\n";
    text += join("M", 249, " ") + "\n";
    text += "#define N " + join("M", 100, " ") + "\n";
    text += join("N", 60, " ") + "\n";

    Result r = run_in_memory(text, {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.said, "Working...\ndone, no errors\n");
    const std::string n_body = join(body, 100, " ");
    const std::string out = join(body, 249, " ") + "\n" + join(n_body, 60, " ") + "\n";
    ASSERT_GT(out.size(), 6000000u);
    EXPECT_TRUE(r.out == out) << r.out.size() << " bytes, " << out.size() << " expected";
}

#if !defined(_WIN32)
// An input file that the system refuses to open (not as root: root reads
// any file, whatever its mode).
TEST(Hostile, UnreadableInputFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files of mode 000";
    TempDir dir;
    std::string in = dir.file("main.asm", "nop\n");
    std::string inc = dir.file("locked.inc", "never\n");
    std::string out = (dir.path / "out.asm").string();
    ASSERT_EQ(chmod(in.c_str(), 0), 0);
    Result r = run_on_disk({"-o", out, in});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.said, "can't open inputfile\n");
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(slurp(out), "");

    // The same file as an include: reported, and the run goes on.
    ASSERT_EQ(chmod(inc.c_str(), 0), 0);
    std::string main2 = dir.file("main2.asm", "one\n#include \"" + inc + "\"\ntwo\n");
    r = run_on_disk({"-o", out, main2});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.said, "Working...\n" + main2 + ":2: can't open include file \"" + inc + "\"\nsummary: 1 error(s)\n");
    EXPECT_EQ(slurp(out), "one\ntwo\n");
}

// An input that opens but cannot be read: /proc/self/mem fails its first
// read (nothing is mapped at address 0), for root too. The run ends at once
// with status 255; the output file stays, empty.
TEST(Hostile, InputReadError) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    TempDir dir;
    std::string out = (dir.path / "out.asm").string();
    Result r = run_on_disk({"-o", out, "/proc/self/mem"});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.said, "Working...\ncan't read inputfile\n");
    EXPECT_EQ(slurp(out), "");
}

// Output that fills /dev/full in the middle of the run: the first block that
// cannot be written ends it, with no summary; reports made before stay.
TEST(Hostile, OutputDeviceFullMidRun) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    std::string text = "#undef NONE extra\n";
    for (int k = 0; k < 100000; ++k) text += "  nop ; idle\n";
    std::string in = dir.file("main.asm", text);
    Result r = run_on_disk({"-o", "/dev/full", in});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.said, "Working...\n" + in + ":1: syntax\ncan't write to outputfile\n");
}
#endif
