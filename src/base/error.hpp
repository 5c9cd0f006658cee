// Reports: every problem goes through Reporter::error, which prints it with
// the file name and line and counts it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/fs.hpp"
#include "base/positions.hpp"

namespace mekro {

// Thrown to end the run at once; the message has been printed already.
struct Fatal {
    int status;
};

inline constexpr int STATUS_FAIL = 255;

// Where a report made before the input file is open is placed, at line 0.
inline constexpr std::string_view COMMAND_LINE = "<command line>";

// text between double quotes, as notes show a piece of a line or a name.
inline std::string quoted(std::string_view text) {
    std::string q;
    q.reserve(text.size() + 2);
    q += '"';
    q += text;
    q += '"';
    return q;
}

// The note of a "syntax" report: "expected WHAT, found ..." with the rest
// of line from pos, where the scan stopped.
inline std::string expected(std::string_view what, std::string_view line, std::size_t pos) {
    std::string_view rest = pos < line.size() ? line.substr(pos) : std::string_view();
    // A line made by expansion goes on after a line break of a body.
    for (std::size_t k = 0; k < rest.size(); ++k)
        if (static_cast<unsigned char>(rest[k]) < 32) rest = rest.substr(0, k);
    return "expected " + std::string(what) + ", found " + (rest.empty() ? std::string("the end of the line") : quoted(rest));
}

// A place a note names, and what it adds after its own text.
struct NotePlace {
    std::string file;
    long long line = 0;
    std::string text;
};

class Reporter {
public:
    Reporter(Positions& pos, Console& out) : pos_(pos), out_(out) {}

    void error(std::string_view message);
    // The same, and with --notes the notes that add() makes (through note
    // and note_at) under it, before those of the line's context.
    template <class Add>
    void error(std::string_view message, Add add) {
        report(message);
        if (notes_) {
            add();
            context_notes();
        }
    }
    // error(message) and the end of the run.
    [[noreturn]] void fatal(std::string_view message);
    template <class Add>
    [[noreturn]] void fatal(std::string_view message, Add add) {
        error(message, add);
        throw Fatal{STATUS_FAIL};
    }

    // --notes: lines "FILE:LINE: note: TEXT" under a message, leading to
    // its cause. They are not counted, and never change the output.
    void set_notes(bool on) { notes_ = on; }
    bool notes() const { return notes_; }
    // A note at the place of the last report; with --notes only.
    void note(std::string_view text) { note_at(place_name_, place_line_, text); }
    void note_at(std::string_view file, long long line, std::string_view text);
    // The notes of the line being read, under each report made on it
    // (where the text of a line came from); none when empty.
    std::function<void()> context;
    // The name reports give the current file, and the line they give.
    std::string_view current_name() const;
    long long current_line() const { return pos_.line; }
    // error("out of memory"), made without allocating anything.
    void out_of_memory();
    // "file:line: warning: message" in the current file; not counted.
    void warning(std::string_view message, long long line);
    // The same at the current line.
    void warning(std::string_view message) { warning(message, pos_.line); }
    // Printed as it stands: no position, not counted.
    void say(std::string_view text) { out_.write(text); }

    long errors() const { return errors_; }

private:
    // Hands the report to put in pieces.
    template <class Put>
    void compose(Put put, std::string_view message);
    // The report itself, counted.
    void report(std::string_view message);
    // The notes every report gets: the file opened for an angle include,
    // and those of context.
    void context_notes();
    // "FILE:LINE" kind text, and a line end.
    void write_at(std::string_view file, long long line, std::string_view kind, std::string_view text);

    Positions& pos_;
    Console& out_;
    long errors_ = 0;
    // The chain of names (Positions::chain_id) whose includes were printed
    // last: the empty one at the start.
    unsigned old_chain_ = 0;
    std::string text_;
    bool notes_ = false;
    // Where the last report was placed.
    std::string place_name_;
    long long place_line_ = 0;
};

}  // namespace mekro
