// The line reader against a plain byte-at-a-time model of its rules, on
// inputs built to hit the line limit, pending backslashes and the edges of
// the reader's block buffer; and its line counter over long files.
#include "input/reader.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"

using namespace mekro;

namespace {

struct Got {
    int rc;
    long long line;
    std::string text;
    bool operator==(const Got&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Got& g) {
    return o << "{rc " << g.rc << ", line " << g.line << ", " << g.text.size() << " chars}";
}

// A reader of one main file, set up as the driver does it.
struct Rig {
    MemoryFileSystem fs;
    StringConsole out;
    Positions pos;
    Reporter rep{pos, out};
    LineReader reader{pos, rep};

    explicit Rig(const std::string& text) {
        fs.files["main.asm"] = text;
        pos.push_source_file("main.asm");
        reader.enter(fs.open_read("main.asm"), "main.asm");
    }

    Got next() {
        std::string buf = "untouched";
        int rc = reader.readline(buf);
        return {rc, pos.line, rc == 0 ? buf : std::string()};
    }

    // Every line up to and including the first -1.
    std::vector<Got> all() {
        std::vector<Got> v;
        for (;;) {
            v.push_back(next());
            if (v.back().rc == -1) return v;
        }
    }
};

// The rules of the reader, one byte at a time, for a main file alone. When a
// pending backslash and the byte after it do not both fit, the backslash is
// stored and the byte is read again by the next call.
struct Model {
    std::vector<Got> lines;
    std::string reports;

    explicit Model(const std::string& s) {
        std::size_t i = 0;
        long line = 0;
        for (;;) {
            ++line;
            std::string out;
            bool quoted = false;
            bool got = false;
            while (!got) {
                if (out.size() == 499) {
                    reports += "main.asm:" + std::to_string(line) + ": line too long\n";
                    got = true;
                    break;
                }
                if (i == s.size()) break;
                unsigned char c = static_cast<unsigned char>(s[i]);
                if (c == '\\' && !quoted) {
                    quoted = true;
                    ++i;
                } else if (c == '\n') {
                    ++i;
                    if (quoted) {
                        quoted = false;
                        ++line;
                    } else {
                        got = true;
                    }
                } else if (c < 32 && c != '\t') {
                    ++i;
                } else if (quoted && out.size() == 498) {
                    out += '\\';
                    quoted = false;
                } else {
                    if (quoted) out += '\\';
                    quoted = false;
                    out += static_cast<char>(c);
                    ++i;
                }
            }
            if (!got) {
                if (quoted) reports += "main.asm:" + std::to_string(line) + ": stray \\\n";
                if (out.empty()) {
                    lines.push_back({-1, line, ""});
                    return;
                }
            }
            lines.push_back({0, line, out});
        }
    }
};

void expect_like_model(const std::string& text, const std::string& what) {
    Rig rig(text);
    Model model(text);
    std::vector<Got> got = rig.all();
    got.push_back(rig.next());  // and once more after the end
    model.lines.push_back({-1, model.lines.back().line + 1, ""});
    ASSERT_EQ(got.size(), model.lines.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        ASSERT_EQ(got[k], model.lines[k]) << what << ", line " << k;
        ASSERT_LE(got[k].text.size(), MAX_LINE) << what;
    }
    EXPECT_EQ(rig.out.text, model.reports) << what;
}

std::string rep(char c, std::size_t n) { return std::string(n, c); }

}  // namespace

TEST(Reader, LimitAt499AndOnePast) {
    struct Case {
        std::string text;
        std::vector<Got> want;
        std::string reports;
    } cases[] = {
        {rep('a', 498) + "\nx\n", {{0, 1, rep('a', 498)}, {0, 2, "x"}, {-1, 3, ""}}, ""},
        {rep('a', 499) + "\nx\n",
         {{0, 1, rep('a', 499)}, {0, 2, ""}, {0, 3, "x"}, {-1, 4, ""}},
         "main.asm:1: line too long\n"},
        {rep('a', 499) + "b\nx\n",
         {{0, 1, rep('a', 499)}, {0, 2, "b"}, {0, 3, "x"}, {-1, 4, ""}},
         "main.asm:1: line too long\n"},
        // The last line has no line end: the cut leaves nothing for the next call.
        {rep('a', 499), {{0, 1, rep('a', 499)}, {-1, 2, ""}}, "main.asm:1: line too long\n"},
        // 498 characters and a pending backslash: the backslash is the 499th,
        // the byte after it begins the next line.
        {rep('a', 498) + "\\z\n",
         {{0, 1, rep('a', 498) + "\\"}, {0, 2, "z"}, {-1, 3, ""}},
         "main.asm:1: line too long\n"},
        {rep('a', 498) + "\\\\z\n",
         {{0, 1, rep('a', 498) + "\\"}, {0, 2, "\\z"}, {-1, 3, ""}},
         "main.asm:1: line too long\n"},
        // ... at the end of the file the pending backslash is a stray one.
        {rep('a', 498) + "\\", {{0, 1, rep('a', 498)}, {-1, 2, ""}}, "main.asm:1: stray \\\n"},
        // ... a dropped control byte keeps it pending, a line end still joins.
        {rep('a', 498) + "\\\r\nbc\n",
         {{0, 2, rep('a', 498) + "b"}, {0, 3, "c"}, {-1, 4, ""}},
         "main.asm:2: line too long\n"},
        {rep('a', 497) + "\\z\n",
         {{0, 1, rep('a', 497) + "\\z"}, {0, 2, ""}, {-1, 3, ""}},
         "main.asm:1: line too long\n"},
    };
    for (const Case& c : cases) {
        Rig rig(c.text);
        EXPECT_EQ(rig.all(), c.want) << c.text.size() << " bytes";
        EXPECT_EQ(rig.out.text, c.reports) << c.text.size() << " bytes";
        // The model agrees on these.
        Model m(c.text);
        EXPECT_EQ(m.lines, c.want);
        EXPECT_EQ(m.reports, c.reports);
    }
}

// Line numbers go on past what 32 bits hold (long has 32 bits on Windows),
// in the counter and in reports: a file of 2 GiB of empty lines gets there.
TEST(Reader, LineNumbersPast32Bits) {
    Rig r("a\nb\n");
    r.pos.line = 2147483646;
    EXPECT_EQ(r.next(), (Got{0, 2147483647, "a"}));
    EXPECT_EQ(r.next().line, 2147483648);
    r.rep.error("syntax");
    EXPECT_EQ(r.out.text, "main.asm:2147483648: syntax\n");
}

TEST(Reader, AfterTheEndEveryCallReturnsMinusOneAndCounts) {
    Rig rig("a\n");
    EXPECT_EQ(rig.next(), (Got{0, 1, "a"}));
    std::string buf = "kept";
    EXPECT_EQ(rig.reader.readline(buf), -1);
    EXPECT_EQ(buf, "kept");
    EXPECT_EQ(rig.pos.line, 2);
    EXPECT_TRUE(rig.pos.chain().empty());
    for (long k = 3; k < 6; ++k) {
        EXPECT_EQ(rig.reader.readline(buf), -1);
        EXPECT_EQ(rig.pos.line, k);
    }
    EXPECT_EQ(buf, "kept");
}

// The reader takes the file in blocks, a first one of READ_FIRST bytes and
// then blocks of READ_BLOCK; what straddles the edge of a block must read as
// anywhere else.
TEST(Reader, BlockEdges) {
    const std::vector<std::string> probes = {
        "\\\nmore\n", "\\\r\nmore\n", "\\z\n", "\\\\\n", "ab\r\ncd\n", "\\",
        rep('q', 498) + "\\z\n", rep('q', 499) + "\n", rep('q', 600) + "\n", rep('q', 498) + "\\\nrest\n",
    };
    for (std::size_t base : {READ_FIRST, READ_FIRST + READ_BLOCK}) {
        for (const std::string& probe : probes) {
            for (std::size_t back = 0; back <= 502; back += (back < 4 ? 1 : back < 496 ? 123 : 1)) {
                // Lines of filler up to `back` bytes before the edge.
                std::size_t room = base - back;
                std::string text;
                while (text.size() + 100 <= room) text += rep('f', 99) + "\n";
                std::size_t rest = room - text.size();
                if (rest > 0) text += rep('g', rest - 1) + "\n";
                text += probe;
                text += "tail\n";
                expect_like_model(text, "probe of " + std::to_string(probe.size()) + " at edge-" +
                                            std::to_string(back));
            }
        }
    }
}

TEST(Reader, RandomInputsAgreeWithTheRules) {
    std::mt19937 rnd(12345);
    const std::string alphabet = std::string("aZ \t\\\\\\\n\n\r\x01\x7f\xff", 13) + std::string(1, '\0');
    for (int round = 0; round < 300; ++round) {
        std::size_t n = round < 250 ? rnd() % 3000 : READ_BLOCK + rnd() % 5000;
        std::string text;
        while (text.size() < n) {
            if (rnd() % 40 == 0) {  // now and then a long run of one byte
                text += std::string(400 + rnd() % 200, "xy\\"[rnd() % 3]);
                continue;
            }
            text += alphabet[rnd() % alphabet.size()];
        }
        expect_like_model(text, "round " + std::to_string(round));
    }
}

namespace {

// A file that hands out its first bytes and then fails.
class FailingInput : public InputFile {
public:
    explicit FailingInput(std::string data) : data_(std::move(data)) {}
    long read(char* buf, std::size_t n) override {
        if (done_) return -1;
        done_ = true;
        std::size_t k = std::min(n, data_.size());
        data_.copy(buf, k);
        return static_cast<long>(k);
    }
    FileId id() const override { return {9, 9, true}; }

private:
    std::string data_;
    bool done_ = false;
};

class FailingFs : public MemoryFileSystem {
public:
    std::unique_ptr<InputFile> open_read(const std::string& name) override {
        if (name == "bad.asm") return std::make_unique<FailingInput>("one\ntwo\n");
        return MemoryFileSystem::open_read(name);
    }
};

}  // namespace

TEST(Reader, ReadErrorEndsTheRunKeepingTheOutput) {
    FailingFs fs;
    StringConsole con;
    int status = mekro::Run(fs, con).main({"mekro", "bad.asm"});
    EXPECT_EQ(status, 255);
    EXPECT_EQ(con.text, "Working...\ncan't read inputfile\n");
    EXPECT_EQ(fs.files["mekro.out"], "one\ntwo\n");

    // The same in an included file.
    FailingFs fs2;
    StringConsole con2;
    fs2.files["main.asm"] = "first\n#include \"bad.asm\"\nlast\n";
    EXPECT_EQ(mekro::Run(fs2, con2).main({"mekro", "main.asm"}), 255);
    EXPECT_EQ(con2.text, "Working...\ncan't read inputfile\n");
    EXPECT_EQ(fs2.files["mekro.out"], "first\none\ntwo\n");
}

// The line counter does not wrap at 16 or 32 thousand lines, nor at 65536.
TEST(Reader, LongFilesKeepCounting) {
    MemoryFileSystem fs;
    StringConsole con;
    std::string text;
    for (long k = 1; k <= 70000; ++k) {
        if (k == 40000 || k == 70000)
            text += "#bogus\n";
        else if (k == 39999)
            text += "mark\n";
        else
            text += "\n";
    }
    fs.files["main.asm"] = text;
    EXPECT_EQ(mekro::Run(fs, con).main({"mekro", "-l", "main.asm"}), 255);
    EXPECT_EQ(con.text,
              "Working...\n"
              "main.asm:40000: unknown directive \"bogus\"\n"
              "main.asm:70000: unknown directive \"bogus\"\n"
              "summary: 2 error(s)\n");
    EXPECT_EQ(fs.files["mekro.out"], "\t.line 39999,main.asm\nmark\n");
}
