// The byte rules of the whole program in one table: what a name is made of,
// what a blank is, and where the line reader, the expander, the definitions
// and the label scanner must stop. Every predicate on a single byte, and
// every block scan in fastscan.hpp, is a set of bits of this table. The
// special bytes of a line are the ones the rows of rules.hpp name.
#pragma once

#include <cstdint>

#include "scan/rules.hpp"

namespace mekro {

using ByteClass = std::uint16_t;

namespace bytes {
// A name character: "a" to "z", "A" to "Z", "0" to "9", '_', '@', '.', and
// the ISO 8859-1 letters A, O, U with diaeresis, sharp s and a, o, u with
// diaeresis. Every other byte separates words.
inline constexpr ByteClass NAME = 1 << 0;
inline constexpr ByteClass BLANK = 1 << 1;      // blank and tab: what indentation is made of
inline constexpr ByteClass CONTROL = 1 << 2;    // a control byte other than tab, the line end among them
inline constexpr ByteClass BACKSLASH = 1 << 3;  // joins lines, protects the next byte
inline constexpr ByteClass QUOTE = 1 << 4;      // '"': opens and closes a string
inline constexpr ByteClass PERCENT = 1 << 5;    // '%': a pair of them opens a label group
inline constexpr ByteClass REMARK = 1 << 6;     // ';': starts a remark
inline constexpr ByteClass HIGH = 1 << 7;       // 128 to 255
inline constexpr ByteClass APOSTROPHE = 1 << 8; // '\'': opens a character constant where a syntax has them

// What the line reader must look at.
inline constexpr ByteClass LINE_STOP = CONTROL | BACKSLASH;
// What a text line must look at, besides the remark byte when remarks go.
inline constexpr ByteClass TEXT_STOP = LINE_STOP | QUOTE | PERCENT;
}  // namespace bytes

namespace detail {
constexpr bool name_byte(unsigned c) {
    switch (c) {
    case '_': case '@': case '.': case 196: case 214: case 220: case 223: case 228: case 246: case 252:
        return true;
    default:
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
}

constexpr ByteClass classes_of(unsigned c) {
    using namespace bytes;
    ByteClass k = 0;
    if (name_byte(c)) k |= NAME;
    if (c == ' ' || c == '\t') k |= BLANK;
    if (c < 32 && c != '\t') k |= CONTROL;
    if (c == static_cast<unsigned char>(MEKRO_RULES.backslash)) k |= BACKSLASH;
    if (c == static_cast<unsigned char>(MEKRO_RULES.quote)) k |= QUOTE;
    if (c == static_cast<unsigned char>(MEKRO_RULES.group)) k |= PERCENT;
    if (c == static_cast<unsigned char>(MEKRO_RULES.remark)) k |= REMARK;
    if (c == static_cast<unsigned char>(MEKRO_RULES.apostrophe)) k |= APOSTROPHE;
    if (c >= 128) k |= HIGH;
    return k;
}

struct ByteTable {
    ByteClass of[256];
    constexpr ByteTable() : of() {
        for (unsigned c = 0; c < 256; ++c) of[c] = classes_of(c);
    }
};
}  // namespace detail

inline constexpr detail::ByteTable byte_table{};

// Every row's special bytes are the ones the table's classes hold, so that
// a block scan that stops at the classes stops at each row's bytes.
static_assert([] {
    for (const LexRules& r : lex_rows) {
        auto is = [](char c, ByteClass k) { return byte_table.of[static_cast<unsigned char>(c)] == k; };
        if (!is(r.remark, bytes::REMARK) || !is(r.quote, bytes::QUOTE) || !is(r.apostrophe, bytes::APOSTROPHE) ||
            !is(r.backslash, bytes::BACKSLASH) || !is(r.group, bytes::PERCENT))
            return false;
    }
    return true;
}());

// The classes of a byte, decided on its value whatever the signedness of char.
constexpr ByteClass byte_class(unsigned char c) { return byte_table.of[c]; }
constexpr ByteClass byte_class(char c) { return byte_table.of[static_cast<unsigned char>(c)]; }
// True when the byte is in any of the classes of mask.
constexpr bool in_class(char c, ByteClass mask) { return (byte_class(c) & mask) != 0; }
constexpr bool in_class(unsigned char c, ByteClass mask) { return (byte_class(c) & mask) != 0; }

}  // namespace mekro
