// Numbers in decimal, as labels, line markers and reports show them: one
// writer for all of them, with no format string and no locale.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mekro {

// Room enough for any long long: nineteen digits and a sign.
inline constexpr std::size_t DECIMAL_ROOM = 20;

// Writes v at out, which has DECIMAL_ROOM bytes of room; returns the end.
// Most numbers are small and not negative: they take the shorter arithmetic
// of 32 bits.
inline char* put_decimal(char* out, long long v) {
    if (v >= 0 && v <= 0xffffffffLL) return std::to_chars(out, out + DECIMAL_ROOM, static_cast<std::uint32_t>(v)).ptr;
    return std::to_chars(out, out + DECIMAL_ROOM, v).ptr;
}

inline void append_decimal(std::string& s, long long v) {
    char text[DECIMAL_ROOM];
    s.append(text, put_decimal(text, v));
}

}  // namespace mekro
