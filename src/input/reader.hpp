// The line reader: logical lines from the current source file, continued
// lines joined, control characters dropped, at most MAX_LINE characters.
#pragma once

#include <string>

#include "driver/error.hpp"
#include "driver/positions.hpp"

namespace mekro {

inline constexpr std::size_t MAX_LINE = 499;
inline constexpr std::size_t READ_BLOCK = 1 << 16;

class LineReader {
public:
    LineReader(Positions& pos, Reporter& rep) : pos_(pos), rep_(rep) {}

    // 0 with the next line in buffer; -1 once the main file has ended.
    int readline(std::string& buffer);

    // Gives a freshly opened file its read buffer.
    static void prepare(Level& level) { level.buf.resize(READ_BLOCK); }

private:
    int get(Level& lv);
    bool refill(Level& lv);
    Positions& pos_;
    Reporter& rep_;
};

}  // namespace mekro
