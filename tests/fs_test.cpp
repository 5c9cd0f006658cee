// Outputs that replace a file only when they are whole: on real files (the
// POSIX file system) and in memory.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/fs.hpp"

using namespace mekro;
namespace stdfs = std::filesystem;

namespace {

#if !defined(_WIN32)
// Real files, modes and links of a POSIX system.
class PosixReplace : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/mekro-fs-XXXXXX";
        dir = mkdtemp(templ);
    }
    void TearDown() override {
        stdfs::permissions(dir, stdfs::perms::owner_all, stdfs::perm_options::add);
        stdfs::remove_all(dir);
    }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& data, mode_t mode = 0644) {
        std::ofstream(at(name), std::ios::binary) << data;
        chmod(at(name).c_str(), mode);
    }
    std::string get(const std::string& name) const {
        std::ifstream in(at(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    mode_t mode(const std::string& name) const {
        struct stat st;
        return stat(at(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // The names in the folder, so that a temporary file left over shows.
    std::string listing() const {
        std::string names;
        for (const auto& e : stdfs::directory_iterator(dir)) names += e.path().filename().string() + " ";
        return names;
    }
    std::unique_ptr<OutputFile> replace(const std::string& name, const std::string& data) {
        auto out = fs.replace(at(name));
        EXPECT_TRUE(out);
        if (out) {
            EXPECT_TRUE(out->write(data.data(), data.size()));
        }
        return out;
    }

    stdfs::path dir;
    PosixFileSystem fs;
};

TEST_F(PosixReplace, OldFileStaysUntilCommitAndKeepsItsPermissionBits) {
    put("out.s", "old\n", 0640);
    auto out = replace("out.s", "new\n");
    EXPECT_FALSE(out->in_place());
    EXPECT_EQ(get("out.s"), "old\n");
    EXPECT_FALSE(out->id() == fs.id_of(at("out.s")));
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(get("out.s"), "new\n");
    EXPECT_EQ(mode("out.s"), 0640u);
    EXPECT_EQ(listing(), "out.s ");
}

TEST_F(PosixReplace, DiscardOrDestructionLeavesTheOldFileAndNoTemporary) {
    put("out.s", "old\n");
    replace("out.s", "new\n")->discard();
    replace("out.s", "newer\n");  // destroyed uncommitted
    EXPECT_EQ(get("out.s"), "old\n");
    EXPECT_EQ(listing(), "out.s ");
    // Discarded, a new name is not created at all.
    replace("fresh.s", "new\n")->discard();
    EXPECT_EQ(listing(), "out.s ");
}

TEST_F(PosixReplace, NewFileGetsTheModeCreateWouldGiveIt) {
    mode_t mask = umask(0027);
    EXPECT_TRUE(replace("out.s", "x\n")->commit());
    umask(mask);
    EXPECT_EQ(get("out.s"), "x\n");
    EXPECT_EQ(mode("out.s"), 0640u);
}

TEST_F(PosixReplace, SymbolicLinkStaysAndItsTargetIsReplaced) {
    stdfs::create_directory(dir / "sub");
    put("sub/real.s", "old\n", 0600);
    stdfs::create_symlink("real.s", dir / "sub/rel");    // relative to its folder
    stdfs::create_symlink("sub/rel", dir / "chain");     // a link to a link
    stdfs::create_symlink("sub/none.s", dir / "dangling");
    EXPECT_TRUE(replace("chain", "new\n")->commit());
    EXPECT_TRUE(stdfs::is_symlink(dir / "chain"));
    EXPECT_TRUE(stdfs::is_symlink(dir / "sub/rel"));
    EXPECT_EQ(get("sub/real.s"), "new\n");
    EXPECT_EQ(mode("sub/real.s"), 0600u);
    EXPECT_TRUE(replace("dangling", "made\n")->commit());
    EXPECT_TRUE(stdfs::is_symlink(dir / "dangling"));
    EXPECT_EQ(get("sub/none.s"), "made\n");
}

TEST_F(PosixReplace, WrittenInPlaceWhereReplacingWouldNotDo) {
    // A device: written as it stands.
    auto dev = fs.replace("/dev/null");
    ASSERT_TRUE(dev);
    EXPECT_TRUE(dev->in_place());
    EXPECT_TRUE(dev->commit());
    // A file with a second name: both names see the new bytes.
    put("out.s", "old\n");
    stdfs::create_hard_link(dir / "out.s", dir / "other.s");
    auto linked = replace("out.s", "new\n");
    EXPECT_TRUE(linked->in_place());
    EXPECT_TRUE(linked->commit());
    EXPECT_EQ(get("other.s"), "new\n");
    // A folder where no file can be made, holding a file that can be written.
    stdfs::create_directory(dir / "ro");
    put("ro/out.s", "old\n");
    chmod(at("ro").c_str(), 0555);
    if (geteuid() != 0) {  // the superuser may write anywhere
        auto ro = replace("ro/out.s", "new\n");
        EXPECT_TRUE(ro->in_place());
        EXPECT_TRUE(ro->commit());
        EXPECT_EQ(get("ro/out.s"), "new\n");
    }
    // Neither way: no output.
    EXPECT_FALSE(fs.replace(at("nodir/out.s")));
}

TEST_F(PosixReplace, IdentityOfNamesAndOfStandardOutput) {
    put("a.s", "a\n");
    stdfs::create_symlink("a.s", dir / "link");
    EXPECT_TRUE(fs.id_of(at("link")) == fs.id_of(at("a.s")));
    EXPECT_FALSE(fs.id_of(at("missing")).valid);
    EXPECT_TRUE(fs.same_file(at("link"), at("a.s")));
    EXPECT_FALSE(fs.same_file(at("missing"), at("missing")));
    EXPECT_TRUE(fs.stdout_id() == fs.id_of("/dev/stdout"));
}

#endif

TEST(MemoryReplace, OldFileStaysUntilCommit) {
    MemoryFileSystem fs;
    fs.files["out.s"] = "old\n";
    auto out = fs.replace("out.s");
    out->write("new\n", 4);
    EXPECT_FALSE(out->id() == fs.id_of("out.s"));
    EXPECT_EQ(fs.files["out.s"], "old\n");
    out->discard();
    EXPECT_EQ(fs.files["out.s"], "old\n");
    out = fs.replace("new.s");
    out.reset();
    EXPECT_EQ(fs.files.count("new.s"), 0u);
    out = fs.replace("out.s");
    out->write("new\n", 4);
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(fs.files["out.s"], "new\n");
}

}  // namespace
