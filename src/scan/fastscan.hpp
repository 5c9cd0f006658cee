// Block scans for the hot path: find the next byte that needs a decision,
// sixteen bytes at a time where the machine has SSE2.
//
// Each class of bytes is written once, as a pair of overloads: on sixteen
// bytes at a time (a vector of 0xff/0x00 lanes) and on one byte (a bool).
// The scans take the class as a generic lambda and use whichever they need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mekro {

namespace detail {

#if defined(__SSE2__)
inline __m128i load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline unsigned lanes(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }
inline __m128i eq(__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); }
inline __m128i either(__m128i a, __m128i b) { return _mm_or_si128(a, b); }
inline __m128i in_range(__m128i x, unsigned char lo, unsigned char hi) {
    const __m128i d = _mm_sub_epi8(x, _mm_set1_epi8(static_cast<char>(lo)));
    return _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(static_cast<char>(hi - lo))), d);
}
inline __m128i but_not(__m128i a, __m128i b) { return _mm_andnot_si128(b, a); }
#endif
inline bool eq(unsigned char x, char c) { return x == static_cast<unsigned char>(c); }
inline bool either(bool a, bool b) { return a || b; }
inline bool but_not(bool a, bool b) { return a && !b; }
inline bool in_range(unsigned char x, unsigned char lo, unsigned char hi) { return x >= lo && x <= hi; }
inline bool high(unsigned char x) { return x >= 128; }

// What the line reader must look at: a control byte other than tab (the
// line end among them) or a backslash.
template <class B>
inline auto line_stop(B x) {
    return either(but_not(in_range(x, 0, 31), eq(x, '\t')), eq(x, '\\'));
}
// A byte that text needs a look at: '"', '%', or semi (the remark mark).
template <class B>
inline auto text_byte(B x, char semi) {
    return either(either(eq(x, '"'), eq(x, '%')), eq(x, semi));
}
template <class B>
inline auto blank(B x) {
    return either(eq(x, ' '), eq(x, '\t'));
}
// A name character below 128 (see is_sep): letters, digits, '_', '@', '.'.
template <class B>
inline auto ascii_name(B x) {
    auto letter = either(in_range(x, 'a', 'z'), in_range(x, 'A', 'Z'));
    auto mark = either(eq(x, '_'), either(eq(x, '@'), eq(x, '.')));
    return either(either(letter, in_range(x, '0', '9')), mark);
}

// Index of the first byte of p[0, n) in the class hit; n when there is none.
template <class Hit>
inline std::size_t first_hit(const char* p, std::size_t n, Hit hit) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16)
        if (unsigned m = lanes(hit(load16(p + i)))) return i + static_cast<std::size_t>(__builtin_ctz(m));
    if (i < n && n >= 16) {
        // The last, partial block: the sixteen bytes that end at n, less the
        // ones already looked at.
        unsigned m = lanes(hit(load16(p + n - 16))) >> (16 - (n - i));
        return m ? i + static_cast<std::size_t>(__builtin_ctz(m)) : n;
    }
#endif
    for (; i < n; ++i)
        if (hit(static_cast<unsigned char>(p[i]))) return i;
    return n;
}

// The first byte at or after p in the class hit, with no length: the caller
// guarantees that such a byte follows (a '\n' closes every read buffer) and
// that fifteen more bytes after it may be read.
template <class Hit>
inline const char* first_hit(const char* p, Hit hit) {
#if defined(__SSE2__)
    for (;; p += 16)
        if (unsigned m = lanes(hit(load16(p)))) return p + __builtin_ctz(m);
#else
    while (!hit(static_cast<unsigned char>(*p))) ++p;
    return p;
#endif
}

}  // namespace detail

// Index of the first byte of p[0, n) that the line reader must look at: a
// control byte other than tab (the line end among them) or a backslash.
// n when there is none.
inline std::size_t find_line_stop(const char* p, std::size_t n) {
    return detail::first_hit(p, n, [](auto x) { return detail::line_stop(x); });
}

// Index of the first byte of p[0, n) equal to a, b or c; n when none is.
inline std::size_t find_any3(const char* p, std::size_t n, char a, char b, char c) {
    using detail::either, detail::eq;
    return detail::first_hit(p, n, [=](auto x) { return either(either(eq(x, a), eq(x, b)), eq(x, c)); });
}

// Index of the first byte of p[0, n) from lo to hi (as unsigned bytes); n
// when there is none.
inline std::size_t find_range(const char* p, std::size_t n, unsigned char lo, unsigned char hi) {
    return detail::first_hit(p, n, [=](auto x) { return detail::in_range(x, lo, hi); });
}

// Index of the first i with p[i] and p[i + 1] both equal to c, i + 1 < n;
// n when there is none.
inline std::size_t find_pair(const char* p, std::size_t n, char c) {
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        i += detail::first_hit(p + i, n - i, [=](auto x) { return detail::eq(x, c); });
        if (i + 1 >= n) break;
        if (p[i + 1] == c) return i;
    }
    return n;
}

// Replaces each byte equal to from in p[0, n) by to. The sixteen bytes at
// p + n on may be rewritten in the same way: the caller owns them.
inline void replace_bytes(char* p, std::size_t n, char from, char to) {
#if defined(__SSE2__)
    const __m128i t = _mm_set1_epi8(to);
    for (std::size_t i = 0; i < n; i += 16) {
        __m128i x = detail::load16(p + i);
        __m128i m = detail::eq(x, from);
        if (detail::lanes(m))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_or_si128(_mm_andnot_si128(m, x), _mm_and_si128(m, t)));
    }
#else
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] == from) p[i] = to;
#endif
}

// First control byte other than tab (the line end among them), backslash,
// '"' or '%' at or after p; a ';' too when semi is ';' (pass '\\' to let
// remarks through). No length: see detail::first_hit.
inline const char* find_text_stop(const char* p, char semi) {
    return detail::first_hit(p, [=](auto x) { return detail::either(detail::line_stop(x), detail::text_byte(x, semi)); });
}

// First control byte other than tab, or backslash, at or after p. No
// length: see detail::first_hit.
inline const char* find_line_stop(const char* p) {
    return detail::first_hit(p, [](auto x) { return detail::line_stop(x); });
}

// The bytes of p[0, 64) sorted into classes, one bit per byte (bit k for
// p[k]): stop, a control byte other than tab (the line end among them) or a
// backslash; text, a '"', a '%' or the byte semi; blank, a blank or a tab.
// With names: name, an ASCII name character (see is_sep), and high, a byte
// from 128 on; without, both are 0.
struct Classes64 {
    std::uint64_t stop, text, blank, name, high;

    // The bits of the 64 bytes from sh on, where next holds the 64 bytes
    // after these.
    Classes64 from(unsigned sh, const Classes64& next) const {
        if (sh == 0) return *this;
        auto join = [&](std::uint64_t a, std::uint64_t b) { return (a >> sh) | (b << (64 - sh)); };
        return {join(stop, next.stop), join(text, next.text), join(blank, next.blank), join(name, next.name),
                join(high, next.high)};
    }
};

inline Classes64 classify64(const char* p, char semi, bool names) {
    Classes64 r{0, 0, 0, 0, 0};
#if defined(__SSE2__)
    using namespace detail;
    for (int k = 0; k < 4; ++k) {
        const __m128i x = load16(p + 16 * k);
        const int sh = 16 * k;
        r.stop |= std::uint64_t{lanes(line_stop(x))} << sh;
        r.text |= std::uint64_t{lanes(text_byte(x, semi))} << sh;
        r.blank |= std::uint64_t{lanes(blank(x))} << sh;
        if (names) {
            r.name |= std::uint64_t{lanes(ascii_name(x))} << sh;
            r.high |= std::uint64_t{lanes(x)} << sh;
        }
    }
#else
    using namespace detail;
    for (int k = 0; k < 64; ++k) {
        const unsigned char c = static_cast<unsigned char>(p[k]);
        const std::uint64_t bit = std::uint64_t{1} << k;
        if (line_stop(c)) r.stop |= bit;
        if (text_byte(c, semi)) r.text |= bit;
        if (blank(c)) r.blank |= bit;
        if (names && ascii_name(c)) r.name |= bit;
        if (names && high(c)) r.high |= bit;
    }
#endif
    return r;
}

// Copies sixteen bytes; the areas may be read and written past what the
// caller needs.
inline void copy16(char* to, const char* from) {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), detail::load16(from));
#else
    std::memcpy(to, from, 16);
#endif
}

}  // namespace mekro
