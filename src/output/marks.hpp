// Line marks: what the output carries, on request, before its lines so that
// the assembler can name the source line of each. Each format is one row of
// LINE_FORMATS: the name --line-format takes, its writer (one class per
// format) and its reader, with which --map finds the source positions again.
// The text writer tells the marks of every text line and of every output
// line that a text line makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/fs.hpp"

#include "output/block.hpp"

namespace mekro {

// Where a text line was read.
struct Place {
    long long line;                           // in the innermost file
    const std::vector<std::string>& chain;    // the open files' names, the main file first
    std::uint64_t chain_version;              // another one when the chain changed
    const std::string& file() const { return chain.back(); }
};

// A text made from the innermost file's name, kept while the chain of
// names stays the same.
struct NameText {
    std::string text;
    std::uint64_t chain_version = 0;
    bool made = false;
    template <class Make>
    const std::string& of(const Place& at, Make make) {
        if (!made || chain_version != at.chain_version) {
            text = make(at.file());
            chain_version = at.chain_version;
            made = true;
        }
        return text;
    }
};

class LineMarks {
public:
    virtual ~LineMarks() = default;
    // Before the first output line of a text line.
    virtual void text_line(OutputBlock& out, const Place& at) = 0;
    // Before each further output line of the same text line, that is each
    // line of a multi-line body after the first. Told only when
    // every_line() is true.
    virtual void next_line(OutputBlock&, const Place&) {}
    virtual bool every_line() const { return false; }
};

// "\t.line N,inner,...,main" before each text line. A name is written as it
// is, unless it holds a ',' or a line end, or would otherwise not be read
// back as itself: then it is written between double quotes, escaped as the
// C preprocessor escapes it.
class DotLines : public LineMarks {
public:
    void text_line(OutputBlock& out, const Place& at) override;

private:
    // ",inner,...,main", made again when the chain has changed.
    const std::string& pedigree(const Place& at);
    std::string pedigree_;
    std::uint64_t pedigree_version_ = 0;
    bool made_ = false;
};

// ca65's own: ".dbg line, "NAME", N" before each text line, and before the
// first of them in each entry into a file, ".dbg file, "NAME", SIZE, MTIME".
// A declaration that ca65 passes over (in a false .if, or in a .macro that
// is never called) leaves the name unknown, so every entry into a file
// declares it again, and a return from an include declares nothing. ca65
// strings have no escapes: a '"' in a name is written as '_'.
class Ca65Lines : public LineMarks {
public:
    explicit Ca65Lines(FileSystem& fs) : fs_(fs) {}
    void text_line(OutputBlock& out, const Place& at) override;

private:
    struct Open {
        std::string file;  // as the chain names it
        std::string name;  // as written
        std::string head;  // ".dbg line, "NAME", "
        bool declared;
    };
    // The open files of at, those still open since the last mark kept.
    void follow(const Place& at);
    void declare(OutputBlock& out, const Open& f);
    FileSystem& fs_;
    std::vector<Open> open_;
    std::uint64_t chain_version_ = 0;
    bool followed_ = false;
    std::string mark_;
};

// "# N "NAME"", which the C preprocessor writes and xa and the GNU
// assembler read: the next line is N. Written before every output line,
// all lines of a multi-line body with the line of the call. A '"' or '\'
// in the name is escaped as in C.
class CppLines : public LineMarks {
public:
    void text_line(OutputBlock& out, const Place& at) override;
    void next_line(OutputBlock& out, const Place& at) override { text_line(out, at); }
    bool every_line() const override { return true; }

private:
    NameText tail_;  // " "NAME""
};

// "; line N "NAME"", a remark to the assembler, before each text line.
class CommentLines : public LineMarks {
public:
    void text_line(OutputBlock& out, const Place& at) override;

private:
    NameText tail_;  // " "NAME""
};

// A line marker as the reader of its format finds it.
struct Marker {
    std::string file;
    long line = 0;
    bool counts_on = false;  // the lines after it count on from line
};

// One format of line markers.
struct LineFormat {
    std::string_view name;                              // as --line-format names it
    std::unique_ptr<LineMarks> (*make)(FileSystem& fs);  // its writer
    bool (*read)(std::string_view text, Marker& m);      // its reader: whether text is a marker
};

// Every format, mekro's own, the one -l alone writes, first.
std::span<const LineFormat> line_formats();
// The format of that name; null when there is none.
const LineFormat* line_format_named(std::string_view name);

// Whether text (one line without its line end) is a marker of any of the
// formats, and what it says.
bool read_marker(std::string_view text, Marker& m);

// With --notes, where an output line that a macro body brought came from:
// the macro and the body line. An empty macro: the line came from no body.
struct BodyPlace {
    std::string macro;
    std::string file;
    long long line = 0;
};

// The body mark: a remark line, which every assembler the formats serve
// passes over, written under --notes before an output line from a macro
// body (before its own mark, when it has one):
// "; in expansion of M, body line "FILE", N", the name escaped as the C
// preprocessor escapes it, and a ':' in it as "\072" (xa ends a remark at
// a ':'). --map reads it back for every format.
void write_body_mark(OutputBlock& out, const BodyPlace& body);
bool read_body_mark(std::string_view text, BodyPlace& body);

// Writes one text line: its marks, then bytes [p, p + n), in which the byte
// brk stands for a line end, then a line end. bodies, when given, holds
// for each output line where a body brought it from (--notes).
void write_text(OutputBlock& out, LineMarks* marks, const Place& at, const char* p, std::size_t n, char brk,
                const std::vector<BodyPlace>* bodies = nullptr);

}  // namespace mekro
