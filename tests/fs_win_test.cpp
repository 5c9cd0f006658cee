// The Windows file system layer on real files: what Windows does otherwise
// than POSIX (names without regard to case, two spellings of one folder,
// text mode, folders that open) must not show through.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "base/fs.hpp"

using namespace mekro;
namespace stdfs = std::filesystem;

namespace {

// A fresh folder of its own, the current one while the test runs.
class WinFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = stdfs::current_path();
        dir_ = stdfs::temp_directory_path() / ("mekro-fs-" + std::to_string(std::random_device{}()));
        stdfs::create_directories(dir_ / "sub");
        stdfs::current_path(dir_);
    }
    void TearDown() override {
        stdfs::current_path(old_);
        stdfs::remove_all(dir_);
    }
    static void put(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string slurp(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    WindowsFileSystem fs;

private:
    stdfs::path old_, dir_;
};

TEST_F(WinFiles, SameFileByIdentityNotBySpelling) {
    put("main.asm", "nop\n");
    put("other.asm", "nop\n");
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"main.asm", "main.asm", true},         {"main.asm", "MAIN.ASM", true},
        {"main.asm", ".\\main.asm", true},      {"main.asm", "sub/../main.asm", true},
        {"main.asm", "other.asm", false},       {"main.asm", "missing.asm", false},
        {"missing.asm", "missing.asm", false},  {"sub", "SUB\\", true},
    };
    for (const Case& c : cases) EXPECT_EQ(fs.same_file(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(WinFiles, WritesAndReadsBytesAsTheyAre) {
    const std::string bytes = "one\ntwo\r\nthree\x1a\n\xff\n";
    auto out = fs.create("out.s");
    ASSERT_TRUE(out);
    ASSERT_TRUE(out->write(bytes.data(), bytes.size()));
    ASSERT_TRUE(out->commit());
    EXPECT_EQ(slurp("out.s"), bytes);

    auto in = fs.open_read("out.s");
    ASSERT_TRUE(in);
    std::string got(64, '\0');
    long n = in->read(got.data(), got.size());
    ASSERT_EQ(n, static_cast<long>(bytes.size()));
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(in->read(got.data(), got.size()), 0);

    // Created again: emptied first.
    out = fs.create("out.s");
    ASSERT_TRUE(out && out->write("x", 1) && out->commit());
    EXPECT_EQ(slurp("out.s"), "x");
}

TEST_F(WinFiles, OpenFileAndIdentity) {
    put("main.asm", "nop\n");
    EXPECT_FALSE(fs.open_read("sub"));
    EXPECT_FALSE(fs.open_read("missing.asm"));
    auto a = fs.open_read("main.asm"), b = fs.open_read("Main.Asm");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->id() == b->id());
    // An output file open for writing can still be read and told apart.
    auto out = fs.create("out.s");
    ASSERT_TRUE(out);
    auto again = fs.open_read("out.s");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->id() == out->id());
    EXPECT_FALSE(again->id() == a->id());
}

// A name is the bytes it was given: one from the upper half of the ANSI code
// page names the same file each time.
TEST_F(WinFiles, NameBytesPassedThrough) {
    const std::string name = "caf\xe9.inc";
    auto out = fs.create(name);
    ASSERT_TRUE(out && out->write("x\n", 2) && out->commit());
    auto in = fs.open_read(name);
    ASSERT_TRUE(in);
    EXPECT_TRUE(fs.same_file(name, name));
    EXPECT_FALSE(fs.open_read("cafe.inc"));
}

TEST_F(WinFiles, SizeAndTimeOfChange) {
    put("main.asm", std::string(70000, 'x'));
    FileStat st = fs.stat("main.asm");
    ASSERT_TRUE(st.valid);
    EXPECT_EQ(st.size, 70000u);
    const long long now = static_cast<long long>(std::time(nullptr));
    EXPECT_LE(std::llabs(st.mtime - now), 5) << st.mtime << " against " << now;
    EXPECT_FALSE(fs.stat("missing.asm").valid);
}

}  // namespace
