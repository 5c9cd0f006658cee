// The line reader: logical lines from the current source file, continued
// lines joined, control characters dropped, at most MAX_LINE characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "driver/error.hpp"
#include "driver/positions.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

inline constexpr std::size_t MAX_LINE = 499;
inline constexpr std::size_t READ_BLOCK = 1 << 17;

class LineReader {
public:
    LineReader(Positions& pos, Reporter& rep) : pos_(pos), rep_(rep) {}

    // 0 with the next line in buffer; -1 once the main file has ended.
    int readline(std::string& buffer);

    // The quick way for the common line: when the next logical line is one
    // physical line that lies whole in the read buffer, is shorter than the
    // limit and holds no backslash and no control byte but tab, it is
    // counted and handed out in place (valid until the next read).
    // Otherwise false, and readline reads it.
    bool next_plain(std::string_view& line) {
        if (pos_.levels.empty()) return false;
        Level& lv = pos_.current();
        if (lv.pushed >= 0) return false;
        const char* b = lv.buf.data() + lv.pos;
        std::size_t room = std::min(lv.end - lv.pos, MAX_LINE);
        std::size_t k = find_line_stop(b, room);
        if (k >= room || b[k] != '\n') return false;
        ++pos_.line;
        line = std::string_view(b, k);
        lv.pos += k + 1;
        return true;
    }

    // Gives a freshly opened file its read buffer.
    static void prepare(Level& level) { level.buf.resize(READ_BLOCK); }

private:
    int get(Level& lv);
    bool refill(Level& lv);
    Positions& pos_;
    Reporter& rep_;
};

}  // namespace mekro
