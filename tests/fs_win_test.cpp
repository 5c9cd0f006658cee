// The Windows file system layer on real files: what Windows does otherwise
// than POSIX (names without regard to case, two spellings of one folder,
// text mode, folders that open) must not show through.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "base/fs.hpp"
#include "driver/run.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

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
    // The names in the folder, so that a temporary file left over shows.
    static std::string listing(const std::string& folder = ".") {
        std::string names;
        for (const auto& e : stdfs::directory_iterator(folder)) names += e.path().filename().string() + " ";
        return names;
    }
    std::unique_ptr<OutputFile> replace(const std::string& name, const std::string& data) {
        auto out = fs.replace(name);
        EXPECT_TRUE(out);
        if (out) {
            EXPECT_TRUE(out->write(data.data(), data.size()));
        }
        return out;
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

    // Created again: emptied first, and keeps its attributes.
    ASSERT_TRUE(SetFileAttributesA("out.s", FILE_ATTRIBUTE_HIDDEN));
    out = fs.create("out.s");
    ASSERT_TRUE(out && out->write("x", 1) && out->commit());
    EXPECT_EQ(slurp("out.s"), "x");
    EXPECT_TRUE(GetFileAttributesA("out.s") & FILE_ATTRIBUTE_HIDDEN);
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

// A name in UTF-8 names the file of those letters, whatever the code page;
// any other name is read in the ANSI code page, as the ANSI functions read
// it.
TEST_F(WinFiles, NamesInUtf8OrInTheAnsiCodePage) {
    auto make = [](HANDLE h) {
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    };
    make(CreateFileW(L"\u00e4\u4e2d.inc", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    make(CreateFileA("caf\xe9.asm", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(fs.open_read("\xc3\xa4\xe4\xb8\xad.inc"));
    EXPECT_TRUE(fs.open_read("caf\xe9.asm"));
    EXPECT_TRUE(fs.stat("\xc3\xa4\xe4\xb8\xad.inc").valid);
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

TEST_F(WinFiles, OldFileStaysUntilCommitAndKeepsItsAttributes) {
    put("out.s", "old\n");
    ASSERT_TRUE(SetFileAttributesA("out.s", FILE_ATTRIBUTE_HIDDEN));
    auto out = replace("out.s", "new\n");
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->in_place());
    EXPECT_EQ(slurp("out.s"), "old\n");
    EXPECT_NE(listing(), "out.s sub ");
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(slurp("out.s"), "new\n");
    EXPECT_EQ(listing(), "out.s sub ");
    EXPECT_TRUE(GetFileAttributesA("out.s") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WinFiles, NewFileAppearsAtCommitOnlyAndInItsOwnFolder) {
    auto out = replace("sub\\out.s", "new\n");
    ASSERT_TRUE(out);
    EXPECT_FALSE(stdfs::exists("sub/out.s"));
    EXPECT_EQ(listing(), "sub ");
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(slurp("sub/out.s"), "new\n");
    EXPECT_EQ(listing("sub"), "out.s ");
}

TEST_F(WinFiles, DiscardOrDestructionLeavesTheOldFileAndNoTemporary) {
    put("out.s", "old\n");
    auto out = replace("out.s", "new\n");
    out->discard();
    EXPECT_EQ(slurp("out.s"), "old\n");
    EXPECT_EQ(listing(), "out.s sub ");
    out = replace("out.s", "new\n");
    out.reset();
    EXPECT_EQ(slurp("out.s"), "old\n");
    EXPECT_EQ(listing(), "out.s sub ");
    out = replace("gone.s", "new\n");
    out.reset();
    EXPECT_EQ(listing(), "out.s sub ");
}

// A file of two names, or a device, is written in place; a file that may not
// be written is not replaced either.
TEST_F(WinFiles, WrittenInPlaceWhereReplacingWouldNotDo) {
    put("out.s", "old\n");
    ASSERT_TRUE(CreateHardLinkA("other.s", "out.s", nullptr));
    auto out = replace("out.s", "new\n");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->in_place());
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(slurp("other.s"), "new\n");

    out = replace("NUL", "new\n");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->in_place());
    EXPECT_TRUE(out->commit());

    // Windows refuses to write it (wine run by root does not).
    put("locked.s", "old\n");
    ASSERT_TRUE(SetFileAttributesA("locked.s", FILE_ATTRIBUTE_READONLY));
    out = fs.replace("locked.s");
    EXPECT_TRUE(!out || out->in_place());
    out.reset();
    SetFileAttributesA("locked.s", FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(listing(), "locked.s other.s out.s sub ");
}

// A file that another program holds open, sharing nothing (as some editors
// and listers do): it cannot be read, and an output of that name fails at
// the latest when it is put in place, with the old file as it was and no
// temporary file left.
TEST_F(WinFiles, AFileHeldByAnotherProgramStaysAsItWas) {
    put("out.s", "old\n");
    for (DWORD shared : {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
        HANDLE held = CreateFileA("out.s", GENERIC_READ | GENERIC_WRITE, shared, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        if (shared == 0) {
            EXPECT_FALSE(fs.open_read("out.s"));
        }
        auto out = fs.replace("out.s");
        const bool put_in_place = out && out->write("new\n", 4) && out->commit();
        out.reset();
        CloseHandle(held);
        EXPECT_FALSE(put_in_place) << "shared " << shared;
        EXPECT_EQ(slurp("out.s"), "old\n") << "shared " << shared;
        EXPECT_EQ(listing(), "out.s sub ") << "shared " << shared;
    }
}

// Named pipes of one instance as the input and the output, as a FIFO is
// elsewhere: a pipe is connected to only to be read or written, never to be
// looked at, which would take its one instance.
TEST_F(WinFiles, NamedPipesAsInputAndOutput) {
    const std::string tag = std::to_string(GetCurrentProcessId());
    const std::string in_name = "\\\\.\\pipe\\mekro-in-" + tag, out_name = "//./PIPE/mekro-out-" + tag;
    HANDLE in = CreateNamedPipeA(in_name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    HANDLE out = CreateNamedPipeA(out_name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(fs.id_of(in_name).valid);
    // The first client that connects gets the source, and the pipe ends.
    std::thread feeder([in] {
        const std::string source = "first\n#msg hello\nsecond\n";
        DWORD put;
        if (ConnectNamedPipe(in, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED)
            WriteFile(in, source.data(), static_cast<DWORD>(source.size()), &put, nullptr);
        CloseHandle(in);
    });
    StringConsole console;
    const int status = mekro::Run(fs, console).main({"mekro", "-o", out_name, in_name});
    // A feeder still waiting for its client is let go.
    HANDLE late = CreateFileA(in_name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (late != INVALID_HANDLE_VALUE) CloseHandle(late);
    feeder.join();
    std::string got(256, '\0');
    DWORD n = 0;
    if (!ReadFile(out, got.data(), static_cast<DWORD>(got.size()), &n, nullptr)) n = 0;
    got.resize(n);
    CloseHandle(out);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(console.text, "Working...\nhello\ndone, no errors\n");
    EXPECT_EQ(got, "first\nsecond\n");
}

// The null device may take both the output and the dependency file, under
// any spelling: it is no file that one of them could take from the other.
TEST_F(WinFiles, NulTakesTheOutputAndTheDependencyFile) {
    put("main.asm", "nop\n");
    StringConsole console;
    EXPECT_EQ(mekro::Run(fs, console).main({"mekro", "-q", "-o", "NUL", "--deps=nul", "main.asm"}), 0);
    EXPECT_EQ(console.text, "");
    EXPECT_EQ(listing(), "main.asm sub ");
}

}  // namespace
