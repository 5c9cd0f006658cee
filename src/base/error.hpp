// Reports: every problem goes through Reporter::error, which prints it with
// the file name and line and counts it.
#pragma once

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

class Reporter {
public:
    Reporter(Positions& pos, Console& out) : pos_(pos), out_(out) {}

    void error(std::string_view message);
    // error(message) and the end of the run.
    [[noreturn]] void fatal(std::string_view message);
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

    Positions& pos_;
    Console& out_;
    long errors_ = 0;
    // The chain of names (Positions::chain_id) whose includes were printed
    // last: the empty one at the start.
    unsigned old_chain_ = 0;
    std::string text_;
};

}  // namespace mekro
