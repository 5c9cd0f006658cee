// The directive lines that open and close blocks, as the reading of a
// loop's or a macro's body sees them without running them.
#pragma once

#include <string_view>

#include "scan/scan.hpp"

namespace mekro {

enum class Mark : unsigned char { none, open_rept, open_for, end_rept, end_for, if_open, if_branch, if_end };

struct MarkWord {
    std::string_view word;
    Mark mark;
};
inline constexpr MarkWord mark_words[] = {
    {"rept", Mark::open_rept}, {"endrept", Mark::end_rept}, {"for", Mark::open_for},
    {"endfor", Mark::end_for}, {"if", Mark::if_open},       {"ifdef", Mark::if_open},
    {"ifndef", Mark::if_open}, {"elif", Mark::if_branch},   {"else", Mark::if_branch},
    {"endif", Mark::if_end},
};

// What line is, when it is a directive line of mark_words.
inline Mark mark_of(std::string_view line) {
    const std::size_t f = nextchar(line, 0);
    if (at(line, f) != '#') return Mark::none;
    const std::size_t k = nextchar(line, f + 1);
    for (const MarkWord& m : mark_words)
        if (match(line, k, m.word) != NO_MATCH) return m.mark;
    return Mark::none;
}

// A line that opens or closes a loop.
inline bool loop_line(std::string_view line) {
    const Mark m = mark_of(line);
    return m == Mark::open_rept || m == Mark::open_for || m == Mark::end_rept || m == Mark::end_for;
}

}  // namespace mekro
