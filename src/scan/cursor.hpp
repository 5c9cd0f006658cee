// A short text read from the front: blanks, fixed words, decimal numbers,
// as line markers and assembler messages are read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "scan/scan.hpp"

namespace mekro {

struct Cursor {
    std::string_view s;
    std::size_t p = 0;

    bool at_end() const { return p >= s.size(); }
    void blanks() {
        while (p < s.size() && in_class(s[p], bytes::BLANK)) ++p;
    }
    bool word(std::string_view w) {
        if (s.substr(p, w.size()) != w) return false;
        p += w.size();
        return true;
    }
    // A run of digits, its value held below a billion.
    bool number(long& n) {
        const std::size_t b = p;
        n = 0;
        for (unsigned d; p < s.size() && (d = digit_value(s[p])) < 10 && n < 100000000; ++p)
            n = n * 10 + static_cast<long>(d);
        return p != b;
    }
    // The text up to the next c, which is passed over.
    bool until(char c, std::string& out) {
        const std::size_t e = s.find(c, p);
        if (e == std::string_view::npos) return false;
        out.assign(s.substr(p, e - p));
        p = e + 1;
        return true;
    }
};

}  // namespace mekro
