// Character classes and the small scanning operations every other unit uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mekro {

// "Not found" for match, search_def and read_macro_def, and the mark of a
// conditional depth that holds no open block.
inline constexpr std::size_t NO_MATCH = 0x6FFF;

namespace detail {
struct SepTable {
    bool sep[256];
    constexpr SepTable() : sep() {
        for (int c = 0; c < 256; ++c) {
            bool name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '@' || c == '.' || c == 196 || c == 214 || c == 220 ||
                        c == 223 || c == 228 || c == 246 || c == 252;
            sep[c] = !name;
        }
    }
};
inline constexpr SepTable sep_table{};
}  // namespace detail

// 1 when the byte separates words, 0 for a name character. Decided on the
// byte value, whatever the signedness of char.
constexpr int is_sep(char a) { return detail::sep_table.sep[static_cast<unsigned char>(a)] ? 1 : 0; }

// First position at or after pos that is neither blank nor tab. The string
// is read as NUL-terminated: the end of the view stops the skip.
inline std::size_t nextchar(std::string_view s, std::size_t pos) {
#if defined(__SSE2__)
    // Sixteen bytes at a time while they lie inside the text.
    while (pos + 16 <= s.size()) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + pos));
        const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t')));
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xffffu;
        if (other) return pos + static_cast<std::size_t>(__builtin_ctz(other));
        pos += 16;
    }
#endif
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    return pos;
}

// Byte at pos, or NUL at and past the end of the text.
inline char at(std::string_view s, std::size_t pos) { return pos < s.size() ? s[pos] : '\0'; }

// The position after pattern when pattern stands at pos and a separator
// follows it; NO_MATCH otherwise. Never reads past the end of s.
inline std::size_t match(std::string_view s, std::size_t pos, std::string_view pattern) {
    if (pos > s.size() || s.size() - pos < pattern.size()) return NO_MATCH;
    if (s.compare(pos, pattern.size(), pattern) != 0) return NO_MATCH;
    std::size_t end = pos + pattern.size();
    return is_sep(at(s, end)) ? end : NO_MATCH;
}

// End of the run of name characters that starts at pos.
inline std::size_t word_end(std::string_view s, std::size_t pos) {
    while (pos < s.size() && !is_sep(s[pos])) ++pos;
    return pos;
}

}  // namespace mekro
