// The output unit: the block writer keeps every byte in order across block
// ends, and the text writer tells the line marks of every line they ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.hpp"
#include "output/block.hpp"
#include "output/marks.hpp"

using namespace mekro;

namespace {

// Keeps what it is given; refuses every write from the fail-th on.
class Sink : public OutputFile {
public:
    explicit Sink(std::string& text, std::vector<std::size_t>& writes, int fail = -1)
        : text_(text), writes_(writes), fail_(fail) {}
    bool write(const char* data, std::size_t n) override {
        if (fail_ >= 0 && static_cast<int>(writes_.size()) >= fail_) return false;
        writes_.push_back(n);
        text_.append(data, n);
        return true;
    }
    bool commit() override { return true; }
    void discard() override {}
    bool in_place() const override { return true; }
    FileId id() const override { return {}; }

private:
    std::string& text_;
    std::vector<std::size_t>& writes_;
    int fail_;
};

struct Rig {
    StringConsole console;
    std::string text;
    std::vector<std::size_t> writes;
    OutputBlock out{console};
    explicit Rig(int fail = -1) { out.open(std::make_unique<Sink>(text, writes, fail)); }
};

TEST(OutputBlock, KeepsEveryByteInOrderAcrossBlockEnds) {
    Rig rig;
    std::string want;
    // Pieces that end just before, at and after the end of a block (the
    // smaller first one and the later ones), one far larger than a block,
    // and filled reservations.
    const std::size_t sizes[] = {OUT_FIRST - 45, 3, OUT_BLOCK - 3, 1, 2, 5, OUT_BLOCK, 3 * OUT_BLOCK + 7, 0, OUT_BLOCK - 1};
    char c = 'a';
    for (std::size_t n : sizes) {
        const std::string piece(n, c++);
        rig.out.line(piece.data(), piece.size());
        want += piece + '\n';
        char* o = rig.out.reserve(40);
        for (int k = 0; k < 40; ++k) *o++ = static_cast<char>('0' + k % 10);
        rig.out.done(o);
        want += "0123456789012345678901234567890123456789";
    }
    EXPECT_TRUE(rig.out.commit());
    EXPECT_EQ(rig.text, want);
    for (std::size_t n : rig.writes) EXPECT_TRUE(n <= OUT_BLOCK || n == 3 * OUT_BLOCK + 7) << n;
}

TEST(OutputBlock, AFailedWriteEndsTheRunWithItsMessage) {
    Rig rig(1);
    const std::string big(OUT_BLOCK - 10, 'x');
    rig.out.line(big.data(), big.size());
    rig.out.line(big.data(), big.size());  // the first block goes out
    EXPECT_THROW(rig.out.line(big.data(), big.size()), Fatal);
    EXPECT_EQ(rig.console.text, "can't write to outputfile\n");
    EXPECT_FALSE(rig.out.is_open());
    // The bytes still held at a failed close are reported by its result.
    Rig late(0);
    late.out.line("x", 1);
    EXPECT_FALSE(late.out.commit());
}

// Records each mark as a line of its own.
class Every : public LineMarks {
public:
    void text_line(OutputBlock& out, const Place& at) override { mark(out, "first", at); }
    void next_line(OutputBlock& out, const Place& at) override { mark(out, "next", at); }
    bool every_line() const override { return true; }

private:
    static void mark(OutputBlock& out, const std::string& what, const Place& at) {
        const std::string s = "<" + what + " " + std::to_string(at.line) + " " + at.file() + ">";
        out.line(s.data(), s.size());
    }
};

TEST(WriteText, LineBreaksBecomeLineEndsAndEachLineIsMarkedWhenAsked) {
    const std::vector<std::string> chain{"main.asm", "in.inc"};
    const Place at{7, chain, 3};
    const std::string text = "a\1b\1\1c";
    {
        Rig rig;
        write_text(rig.out, nullptr, at, text.data(), text.size(), '\1');
        rig.out.commit();
        EXPECT_EQ(rig.text, "a\nb\n\nc\n");
    }
    {
        Rig rig;
        Every marks;
        write_text(rig.out, &marks, at, text.data(), text.size(), '\1');
        write_text(rig.out, &marks, at, "", 0, '\1');
        rig.out.commit();
        EXPECT_EQ(rig.text,
                  "<first 7 in.inc>\na\n<next 7 in.inc>\nb\n<next 7 in.inc>\n\n<next 7 in.inc>\nc\n"
                  "<first 7 in.inc>\n\n");
    }
    {
        // A text far larger than a block, a break on each side of a block end.
        std::string big(2 * OUT_BLOCK + 100, 'y');
        big[OUT_BLOCK - 1] = big[OUT_BLOCK] = big[2 * OUT_BLOCK + 99] = '\1';
        Rig rig;
        rig.out.line("z", 1);
        write_text(rig.out, nullptr, at, big.data(), big.size(), '\1');
        rig.out.commit();
        std::string want = "z\n" + big + "\n";
        for (char& ch : want)
            if (ch == '\1') ch = '\n';
        EXPECT_EQ(rig.text, want);
    }
}

TEST(DotLines, LineNumberAndTheNamesInnermostFirst) {
    DotLines marks;
    Rig rig;
    const std::vector<std::string> main_only{"prog.asm"};
    const std::vector<std::string> nested{"prog.asm", "defs.inc", "io.inc"};
    const std::string text = "x\1y";
    write_text(rig.out, &marks, Place{1, main_only, 1}, text.data(), text.size(), '\1');
    write_text(rig.out, &marks, Place{12, nested, 2}, "z", 1, '\1');
    write_text(rig.out, &marks, Place{32767, main_only, 3}, "w", 1, '\1');
    rig.out.commit();
    EXPECT_EQ(rig.text,
              "\t.line 1,prog.asm\nx\ny\n"
              "\t.line 12,io.inc,defs.inc,prog.asm\nz\n"
              "\t.line 32767,prog.asm\nw\n");
}

}  // namespace
