// Words, blanks and positions: the small scanning operations every other
// unit uses, on the byte rules of bytes.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "scan/bytes.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

// "Not found" for match and search_def: a value no position can take.
inline constexpr std::size_t NO_MATCH = std::string_view::npos;

// 1 when the byte separates words, 0 for a name character.
constexpr int is_sep(char a) { return in_class(a, bytes::NAME) ? 0 : 1; }

// First position at or after pos that is neither blank nor tab, or the end
// of the text.
inline std::size_t nextchar(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return pos;
    const std::size_t n = s.size() - pos;
    return pos + detail::first_hit(s.data() + pos, n, [](auto x) { return detail::class_miss<bytes::BLANK>(x); });
}

// Byte at pos, or NUL at and past the end of the text.
inline char at(std::string_view s, std::size_t pos) { return pos < s.size() ? s[pos] : '\0'; }

// True when nothing but blanks and then the end of the text or a ";" remark
// follows pos: what may stand after the operands of a directive.
inline bool ends_operands(std::string_view s, std::size_t pos) {
    const char c = at(s, nextchar(s, pos));
    return c == '\0' || c == MEKRO_RULES.remark;
}

// The position after pattern when pattern stands at pos and a separator
// follows it; NO_MATCH otherwise. Never reads past the end of s.
inline std::size_t match(std::string_view s, std::size_t pos, std::string_view pattern) {
    if (pos > s.size() || s.size() - pos < pattern.size()) return NO_MATCH;
    if (s.compare(pos, pattern.size(), pattern) != 0) return NO_MATCH;
    std::size_t end = pos + pattern.size();
    return is_sep(at(s, end)) ? end : NO_MATCH;
}

// Whether a[0, n) and b[0, n) hold the same bytes. Most names are 4 to 16
// bytes long: two loads of each that may overlap, and nothing past n read.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
    auto load = [](const char* p, auto w) {
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8 && n <= 16)
        return load(a, std::uint64_t{}) == load(b, std::uint64_t{}) &&
               load(a + n - 8, std::uint64_t{}) == load(b + n - 8, std::uint64_t{});
    if (n >= 4 && n < 8)
        return load(a, std::uint32_t{}) == load(b, std::uint32_t{}) &&
               load(a + n - 4, std::uint32_t{}) == load(b + n - 4, std::uint32_t{});
    if (n < 4) {
        for (std::size_t k = 0; k < n; ++k)
            if (a[k] != b[k]) return false;
        return true;
    }
    return std::memcmp(a, b, n) == 0;
}

// The value of a digit of a number up to base 16, either case; 16 for a
// byte that is no such digit.
constexpr unsigned digit_value(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    const char l = static_cast<char>(c | 0x20);
    return l >= 'a' && l <= 'f' ? static_cast<unsigned>(l - 'a' + 10) : 16;
}

// End of the run of name characters that starts at pos.
inline std::size_t word_end(std::string_view s, std::size_t pos) {
    while (pos < s.size() && in_class(s[pos], bytes::NAME)) ++pos;
    return pos;
}

}  // namespace mekro
