// Numbers in decimal, as labels, line markers and reports show them: one
// writer for all of them, with no format string and no locale.
#pragma once

#include <array>
#include <charconv>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mekro {

// Room enough for any long long: nineteen digits and a sign.
inline constexpr std::size_t DECIMAL_ROOM = 20;

namespace detail {
// "00" to "99", two bytes each.
inline constexpr auto digit_pairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[2 * k] = static_cast<char>('0' + k / 10);
        t[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

// v below 100 in two digits.
inline char* put_pair(char* out, unsigned v) {
    std::memcpy(out, digit_pairs.data() + 2 * v, 2);
    return out + 2;
}

// v below 100, in one digit when it has one.
inline char* put_short(char* out, unsigned v) {
    if (v >= 10) return put_pair(out, v);
    *out = static_cast<char>('0' + v);
    return out + 1;
}

// v below 10000, with no leading zeros.
inline char* put_below_10000(char* out, unsigned v) {
    if (v < 100) return put_short(out, v);
    return put_pair(put_short(out, v / 100), v % 100);
}
}  // namespace detail

// Writes v at out, which has DECIMAL_ROOM bytes of room; returns the end.
// Most numbers are small and not negative: below 10^8 they go in pairs of
// digits, below 2^32 in the shorter arithmetic of 32 bits.
inline char* put_decimal(char* out, long long v) {
    using detail::put_below_10000, detail::put_pair;
    if (v >= 0 && v < 100000000) {
        const auto u = static_cast<unsigned>(v);
        if (u < 10000) return put_below_10000(out, u);
        const unsigned low = u % 10000;
        return put_pair(put_pair(put_below_10000(out, u / 10000), low / 100), low % 100);
    }
    if (v >= 0 && v <= 0xffffffffLL) return std::to_chars(out, out + DECIMAL_ROOM, static_cast<std::uint32_t>(v)).ptr;
    return std::to_chars(out, out + DECIMAL_ROOM, v).ptr;
}

inline void append_decimal(std::string& s, long long v) {
    char text[DECIMAL_ROOM];
    s.append(text, put_decimal(text, v));
}

}  // namespace mekro
