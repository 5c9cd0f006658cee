// Block scans for the hot path: find the next byte that needs a decision,
// sixteen bytes at a time where the machine has SSE2.
#pragma once

#include <cstddef>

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

}  // namespace mekro
