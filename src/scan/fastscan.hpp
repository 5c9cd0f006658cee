// Block scans for the hot path: find the next byte that needs a decision,
// sixteen bytes at a time where the machine has SSE2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scan/scan.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mekro {

// Index of the first byte of p[0, n) that the line reader must look at: a
// control byte other than tab (the line end among them) or a backslash.
// n when there is none.
inline std::size_t find_line_stop(const char* p, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i c31 = _mm_set1_epi8(31);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i bsl = _mm_set1_epi8('\\');
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i ctrl = _mm_cmpeq_epi8(_mm_min_epu8(x, c31), x);  // x <= 31
        ctrl = _mm_andnot_si128(_mm_cmpeq_epi8(x, tab), ctrl);
        __m128i hit = _mm_or_si128(ctrl, _mm_cmpeq_epi8(x, bsl));
        int m = _mm_movemask_epi8(hit);
        if (m) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
    if (i < n && n >= 16) {
        // The last, partial block: load the sixteen bytes that end at n and
        // drop the ones already looked at.
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        __m128i ctrl = _mm_cmpeq_epi8(_mm_min_epu8(x, c31), x);
        ctrl = _mm_andnot_si128(_mm_cmpeq_epi8(x, tab), ctrl);
        __m128i hit = _mm_or_si128(ctrl, _mm_cmpeq_epi8(x, bsl));
        unsigned m = static_cast<unsigned>(_mm_movemask_epi8(hit)) >> (16 - (n - i));
        return m ? i + static_cast<std::size_t>(__builtin_ctz(m)) : n;
    }
#endif
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if ((c < 32 && c != '\t') || c == '\\') return i;
    }
    return n;
}

// Index of the first byte of p[0, n) equal to a, b or c; n when none is.
inline std::size_t find_any3(const char* p, std::size_t n, char a, char b, char c) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)), _mm_cmpeq_epi8(x, vc));
        int m = _mm_movemask_epi8(hit);
        if (m) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
    if (i < n && n >= 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)), _mm_cmpeq_epi8(x, vc));
        unsigned m = static_cast<unsigned>(_mm_movemask_epi8(hit)) >> (16 - (n - i));
        return m ? i + static_cast<std::size_t>(__builtin_ctz(m)) : n;
    }
#endif
    for (; i < n; ++i)
        if (p[i] == a || p[i] == b || p[i] == c) return i;
    return n;
}

// Index of the first byte of p[0, n) from lo to hi (as unsigned bytes); n
// when there is none.
inline std::size_t find_range(const char* p, std::size_t n, unsigned char lo, unsigned char hi) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i vlo = _mm_set1_epi8(static_cast<char>(lo));
    const __m128i span = _mm_set1_epi8(static_cast<char>(hi - lo));
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), vlo);
        int m = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, span), x));
        if (m) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
#endif
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= lo && c <= hi) return i;
    }
    return n;
}

// Index of the first i with p[i] and p[i + 1] both equal to c, i + 1 < n;
// n when there is none.
inline std::size_t find_pair(const char* p, std::size_t n, char c) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(c);
    for (; i + 17 <= n; i += 16) {
        __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), v);
        __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1)), v);
        int m = _mm_movemask_epi8(_mm_and_si128(a, b));
        if (m) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
#endif
    for (; i + 1 < n; ++i)
        if (p[i] == c && p[i + 1] == c) return i;
    return n;
}

// Replaces each byte equal to from in p[0, n) by to. The sixteen bytes at p + n
// on may be rewritten in the same way: the caller owns them.
inline void replace_bytes(char* p, std::size_t n, char from, char to) {
#if defined(__SSE2__)
    const __m128i f = _mm_set1_epi8(from), t = _mm_set1_epi8(to);
    for (std::size_t i = 0; i < n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i m = _mm_cmpeq_epi8(x, f);
        if (_mm_movemask_epi8(m))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_or_si128(_mm_andnot_si128(m, x), _mm_and_si128(m, t)));
    }
#else
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] == from) p[i] = to;
#endif
}

// The scans below run without a length: the caller guarantees that a byte
// they stop at follows (a '\n' closes every read buffer) and that fifteen
// more bytes after it may be read.

// First control byte other than tab (the line end among them), backslash,
// '"' or '%' at or after p; a ';' too when semi is ';' (pass '\\' to let
// remarks through).
inline const char* find_text_stop(const char* p, char semi) {
#if defined(__SSE2__)
    const __m128i c31 = _mm_set1_epi8(31);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i bsl = _mm_set1_epi8('\\');
    const __m128i quo = _mm_set1_epi8('"');
    const __m128i pct = _mm_set1_epi8('%');
    const __m128i sem = _mm_set1_epi8(semi);
    for (;; p += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hit = _mm_andnot_si128(_mm_cmpeq_epi8(x, tab), _mm_cmpeq_epi8(_mm_min_epu8(x, c31), x));
        hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(x, bsl), _mm_cmpeq_epi8(x, quo)));
        hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(x, pct), _mm_cmpeq_epi8(x, sem)));
        int m = _mm_movemask_epi8(hit);
        if (m) return p + __builtin_ctz(static_cast<unsigned>(m));
    }
#else
    for (;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if ((c < 32 && c != '\t') || c == '\\' || c == '"' || c == '%' || c == static_cast<unsigned char>(semi)) return p;
    }
#endif
}

// First control byte other than tab, or backslash, at or after p.
inline const char* find_line_stop(const char* p) {
#if defined(__SSE2__)
    const __m128i c31 = _mm_set1_epi8(31);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i bsl = _mm_set1_epi8('\\');
    for (;; p += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hit = _mm_andnot_si128(_mm_cmpeq_epi8(x, tab), _mm_cmpeq_epi8(_mm_min_epu8(x, c31), x));
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(x, bsl));
        int m = _mm_movemask_epi8(hit);
        if (m) return p + __builtin_ctz(static_cast<unsigned>(m));
    }
#else
    for (;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if ((c < 32 && c != '\t') || c == '\\') return p;
    }
#endif
}

// The bytes of p[0, 64) sorted into classes, one bit per byte (bit k for
// p[k]): stop, a control byte other than tab (the line end among them) or a
// backslash; text, a '"', a '%' or the byte semi; blank, a blank or a tab.
// With names: name, an ASCII name character (see is_sep), and high, a byte
// from 128 on; without, both are 0.
struct Classes64 {
    std::uint64_t stop, text, blank, name, high;
};

inline Classes64 classify64(const char* p, char semi, bool names) {
    Classes64 r{0, 0, 0, 0, 0};
#if defined(__SSE2__)
    const __m128i c31 = _mm_set1_epi8(31);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i spc = _mm_set1_epi8(' ');
    const __m128i bsl = _mm_set1_epi8('\\');
    const __m128i quo = _mm_set1_epi8('"');
    const __m128i pct = _mm_set1_epi8('%');
    const __m128i sem = _mm_set1_epi8(semi);
    for (int k = 0; k < 4; ++k) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        __m128i is_tab = _mm_cmpeq_epi8(x, tab);
        __m128i stop = _mm_or_si128(_mm_andnot_si128(is_tab, _mm_cmpeq_epi8(_mm_min_epu8(x, c31), x)), _mm_cmpeq_epi8(x, bsl));
        __m128i text = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, quo), _mm_cmpeq_epi8(x, pct)), _mm_cmpeq_epi8(x, sem));
        __m128i blank = _mm_or_si128(is_tab, _mm_cmpeq_epi8(x, spc));
        const int sh = 16 * k;
        r.stop |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(stop))) << sh;
        r.text |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(text))) << sh;
        r.blank |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(blank))) << sh;
        if (names) {
            __m128i t = _mm_sub_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
            __m128i name = _mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(25)), t);
            __m128i u = _mm_sub_epi8(x, _mm_set1_epi8('0'));
            name = _mm_or_si128(name, _mm_cmpeq_epi8(_mm_min_epu8(u, _mm_set1_epi8(9)), u));
            name = _mm_or_si128(name, _mm_cmpeq_epi8(x, _mm_set1_epi8('_')));
            name = _mm_or_si128(name, _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('@')), _mm_cmpeq_epi8(x, _mm_set1_epi8('.'))));
            r.name |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(name))) << sh;
            r.high |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(x))) << sh;
        }
    }
#else
    for (int k = 0; k < 64; ++k) {
        unsigned char c = static_cast<unsigned char>(p[k]);
        std::uint64_t bit = std::uint64_t{1} << k;
        if ((c < 32 && c != '\t') || c == '\\') r.stop |= bit;
        if (c == '"' || c == '%' || c == static_cast<unsigned char>(semi)) r.text |= bit;
        if (c == ' ' || c == '\t') r.blank |= bit;
        if (names && c >= 128) r.high |= bit;
        if (names && c < 128 && !detail::sep_table.sep[c]) r.name |= bit;
    }
#endif
    return r;
}

// Copies sixteen bytes; the areas may be read and written past what the
// caller needs.
inline void copy16(char* to, const char* from) {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#else
    std::memcpy(to, from, 16);
#endif
}

}  // namespace mekro
