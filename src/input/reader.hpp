// The line reader: logical lines from the current source file, continued
// lines joined, control characters dropped, at most MAX_LINE characters.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.hpp"
#include "base/positions.hpp"

namespace mekro {

inline constexpr std::size_t MAX_LINE = 499;
inline constexpr std::size_t READ_BLOCK = 1 << 17;
inline constexpr std::size_t READ_PAD = 192;

class LineReader {
public:
    LineReader(Positions& pos, Reporter& rep) : pos_(pos), rep_(rep) {}

    // 0 with the next line in buffer; -1 once the main file has ended.
    int readline(std::string& buffer);

    // The unread bytes of the current file's buffer, [p, e). The byte at e
    // is a '\n' that is not input, and READ_PAD readable bytes follow it,
    // so a scan may run ahead in blocks without testing for the end. False
    // when there is no such window (a byte pushed back, no file open).
    bool window(const char*& p, const char*& e) {
        if (pos_.levels.empty()) return false;
        Level& lv = pos_.current();
        if (lv.pushed >= 0 || lv.pos >= lv.end) return false;
        p = lv.data + lv.pos;
        e = lv.data + lv.end;
        return true;
    }
    // The bytes of the window before p have been taken as whole lines.
    void consume(const char* p) { pos_.current().pos = static_cast<std::size_t>(p - pos_.current().data); }

    // Gives a freshly opened file its read buffer.
    static void prepare(Level& level) {
        // A page-aligned block is filled fastest by the system.
        constexpr std::size_t align = 4096;
        level.buf.assign(READ_BLOCK + 1 + READ_PAD + align, '\n');
        auto addr = reinterpret_cast<std::uintptr_t>(level.buf.data());
        level.data = level.buf.data() + ((align - addr % align) % align);
    }

private:
    int get(Level& lv);
    bool refill(Level& lv);
    Positions& pos_;
    Reporter& rep_;
};

}  // namespace mekro
