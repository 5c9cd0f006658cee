// Block scans for the hot path: find the next byte that needs a decision,
// sixteen bytes at a time where the machine has SSE2.
//
// Every class a scan looks for is a set of bits of the byte table
// (bytes.hpp). class_hit<M> tests it on one byte (a bool, read off the
// table) or on sixteen (a vector of 0xff/0x00 lanes, built at compile time
// from the runs of byte values that the table puts in the class), so the
// two can never disagree. The scans take the class as a generic lambda and
// use whichever form they need.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "scan/bytes.hpp"

// SSE2: GCC and clang say so with __SSE2__, MSVC with _M_X64 (every x86-64
// machine has it) or _M_IX86_FP on 32-bit x86.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define MEKRO_SSE2 1
#include <emmintrin.h>
#endif

namespace mekro {

// Whether a text scan stops at the remark byte: only when remarks are cut.
enum class Remarks : bool { keep, cut };

namespace detail {

// The byte values below Below that the table puts in one of the classes of
// M, as runs of consecutive values less single holes: a hole between two
// runs of which the second is a range (as the tab between the control
// bytes) costs less taken out than the two runs kept apart.
struct Span {
    unsigned lo, hi;
};
template <ByteClass M, unsigned Below>
struct Spans {
    Span span[128] = {};
    unsigned hole[128] = {};
    std::size_t count = 0, holes = 0;
    constexpr Spans() {
        for (unsigned c = 0; c < Below; ++c) {
            if (!(byte_table.of[c] & M)) continue;
            if (count != 0 && span[count - 1].hi + 1 == c)
                span[count - 1].hi = c;
            else
                span[count++] = Span{c, c};
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const Span next = span[k];
            const Span last = kept != 0 ? span[kept - 1] : Span{0, 0};
            const bool joins = kept != 0 && next.hi > next.lo && last.hi + 2 == next.lo && (last.hi > last.lo || last.lo == 0);
            if (joins) {
                hole[holes++] = last.hi + 1;
                span[kept - 1].hi = next.hi;
            } else {
                span[kept++] = next;
            }
        }
        count = kept;
    }
};
template <ByteClass M, unsigned Below>
inline constexpr Spans<M, Below> spans_of{};

#if defined(MEKRO_SSE2)
inline __m128i load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline unsigned lanes(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }
inline __m128i splat(unsigned c) { return _mm_set1_epi8(static_cast<char>(c)); }
inline __m128i either(__m128i a, __m128i b) { return _mm_or_si128(a, b); }

// The lanes of x from Lo to Hi, as unsigned bytes.
template <unsigned Lo, unsigned Hi>
inline __m128i span_hit(__m128i x) {
    if constexpr (Lo == Hi)
        return _mm_cmpeq_epi8(x, splat(Lo));
    else if constexpr (Lo == 0)
        return _mm_cmpeq_epi8(_mm_min_epu8(x, splat(Hi)), x);
    else if constexpr (Lo == 128 && Hi == 255)
        return _mm_cmplt_epi8(x, _mm_setzero_si128());
    else if constexpr (Hi == 255)
        return _mm_cmpeq_epi8(_mm_max_epu8(x, splat(Lo)), x);
    else {
        const __m128i d = _mm_sub_epi8(x, splat(Lo));
        return _mm_cmpeq_epi8(_mm_min_epu8(d, splat(Hi - Lo)), d);
    }
}

template <ByteClass M, unsigned Below, std::size_t... K, std::size_t... H>
inline __m128i spans_hit(__m128i x, std::index_sequence<K...>, std::index_sequence<H...>) {
    constexpr const Spans<M, Below>& s = spans_of<M, Below>;
    __m128i r = _mm_setzero_si128();
    ((r = either(r, span_hit<s.span[K].lo, s.span[K].hi>(x))), ...);
    if constexpr (sizeof...(H) != 0) {
        __m128i out = _mm_setzero_si128();
        ((out = either(out, span_hit<s.hole[H], s.hole[H]>(x))), ...);
        r = _mm_andnot_si128(out, r);
    }
    return r;
}

// The lanes of x in one of the classes of M (and below Below).
template <ByteClass M, unsigned Below = 256>
inline __m128i class_hit(__m128i x) {
    constexpr const Spans<M, Below>& s = spans_of<M, Below>;
    return spans_hit<M, Below>(x, std::make_index_sequence<s.count>{}, std::make_index_sequence<s.holes>{});
}
template <ByteClass M, unsigned Below = 256>
inline __m128i class_miss(__m128i x) {
    return _mm_xor_si128(class_hit<M, Below>(x), _mm_set1_epi8(-1));
}
#endif

template <ByteClass M, unsigned Below = 256>
inline bool class_hit(unsigned char x) {
    return (byte_table.of[x] & M) != 0 && x < Below;
}
template <ByteClass M, unsigned Below = 256>
inline bool class_miss(unsigned char x) {
    return !class_hit<M, Below>(x);
}

inline bool eq(unsigned char x, char c) { return x == static_cast<unsigned char>(c); }
inline bool either(bool a, bool b) { return a || b; }
#if defined(MEKRO_SSE2)
inline __m128i eq(__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); }
inline __m128i in_range(__m128i x, unsigned char lo, unsigned char hi) {
    const __m128i d = _mm_sub_epi8(x, splat(lo));
    return _mm_cmpeq_epi8(_mm_min_epu8(d, splat(static_cast<unsigned>(hi - lo))), d);
}
#endif
inline bool in_range(unsigned char x, unsigned char lo, unsigned char hi) { return x >= lo && x <= hi; }

// What a text line must look at: TEXT_STOP, and the remark byte when
// remarks are cut.
template <Remarks R>
inline constexpr ByteClass text_stops = bytes::TEXT_STOP | (R == Remarks::cut ? bytes::REMARK : 0);

// Index of the first byte of p[0, n) in the class hit; n when there is none.
template <class Hit>
inline std::size_t first_hit(const char* p, std::size_t n, Hit hit) {
    std::size_t i = 0;
#if defined(MEKRO_SSE2)
    for (; i + 16 <= n; i += 16)
        if (unsigned m = lanes(hit(load16(p + i)))) return i + static_cast<std::size_t>(std::countr_zero(m));
    if (i < n && n >= 16) {
        // The last, partial block: the sixteen bytes that end at n, less the
        // ones already looked at.
        unsigned m = lanes(hit(load16(p + n - 16))) >> (16 - (n - i));
        return m ? i + static_cast<std::size_t>(std::countr_zero(m)) : n;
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
#if defined(MEKRO_SSE2)
    for (;; p += 16)
        if (unsigned m = lanes(hit(load16(p)))) return p + std::countr_zero(m);
#else
    while (!hit(static_cast<unsigned char>(*p))) ++p;
    return p;
#endif
}

// Index of the first byte of p[0, n) in the class hit, where the fifteen
// bytes after p + n may be read: no byte is looked at alone.
template <class Hit>
inline std::size_t first_hit_padded(const char* p, std::size_t n, Hit hit) {
#if defined(MEKRO_SSE2)
    for (std::size_t i = 0; i < n; i += 16) {
        unsigned m = lanes(hit(load16(p + i)));
        if (n - i < 16) m &= (1u << (n - i)) - 1;
        if (m) return i + static_cast<std::size_t>(std::countr_zero(m));
    }
    return n;
#else
    return first_hit(p, n, hit);
#endif
}

}  // namespace detail

// Index of the first byte of p[0, n) in one of the classes of M; n when
// there is none.
template <ByteClass M>
inline std::size_t find_class(const char* p, std::size_t n) {
    return detail::first_hit(p, n, [](auto x) { return detail::class_hit<M>(x); });
}

// Index of the first byte of p[0, n) that the line reader must look at: a
// control byte other than tab (the line end among them) or a backslash.
// n when there is none.
inline std::size_t find_line_stop(const char* p, std::size_t n) { return find_class<bytes::LINE_STOP>(p, n); }

// Index of the first byte of p[0, n) equal to a, b or c, n when there is
// none, where the fifteen bytes after p + n may be read.
inline std::size_t find_any_padded(const char* p, std::size_t n, char a, char b, char c) {
    using detail::either, detail::eq;
    return detail::first_hit_padded(p, n, [=](auto x) { return either(either(eq(x, a), eq(x, b)), eq(x, c)); });
}
// Index of the first byte of p[0, n) that is no blank, n when there is
// none, where the fifteen bytes after p + n may be read.
inline std::size_t skip_blanks_padded(const char* p, std::size_t n) {
    return detail::first_hit_padded(p, n, [](auto x) { return detail::class_miss<bytes::BLANK>(x); });
}
// Index of the first '%' in p[0, n), n when there is none, where the
// fifteen bytes after p + n may be read.
inline std::size_t find_percent_padded(const char* p, std::size_t n) {
    return detail::first_hit_padded(p, n, [](auto x) { return detail::class_hit<bytes::PERCENT>(x); });
}
// Index of the first byte of p[0, n) from lo to hi (as unsigned bytes), n
// when there is none, where the fifteen bytes after p + n may be read.
inline std::size_t find_range_padded(const char* p, std::size_t n, unsigned char lo, unsigned char hi) {
    return detail::first_hit_padded(p, n, [=](auto x) { return detail::in_range(x, lo, hi); });
}

// Replaces each byte equal to from in p[0, n) by to. The sixteen bytes at
// p + n on may be rewritten in the same way: the caller owns them.
inline void replace_bytes(char* p, std::size_t n, char from, char to) {
#if defined(MEKRO_SSE2)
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

// Copies p[0, n) to o, each byte equal to from written as to, sixteen bytes
// at a time: the sixteen bytes past n may be read at p and written at o.
inline void copy_replacing(char* o, const char* p, std::size_t n, char from, char to) {
#if defined(MEKRO_SSE2)
    const __m128i t = _mm_set1_epi8(to);
    for (std::size_t i = 0; i < n; i += 16) {
        const __m128i x = detail::load16(p + i);
        const __m128i m = detail::eq(x, from);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_or_si128(_mm_andnot_si128(m, x), _mm_and_si128(m, t)));
    }
#else
    for (std::size_t i = 0; i < n; ++i) o[i] = p[i] == from ? to : p[i];
#endif
}

// First byte at or after p in the class Text. No length: see
// detail::first_hit.
template <ByteClass Text>
inline const char* find_class_stop(const char* p) {
    return detail::first_hit(p, [](auto x) { return detail::class_hit<Text>(x); });
}

// First control byte other than tab, or backslash, at or after p. No
// length: see detail::first_hit.
inline const char* find_line_stop(const char* p) {
    return detail::first_hit(p, [](auto x) { return detail::class_hit<bytes::LINE_STOP>(x); });
}

// The bytes of p[0, 64) sorted into classes, one bit per byte (bit k for
// p[k]): stop, bytes::LINE_STOP; text, the text stops of a line (a '"', a
// '%', a ';' when remarks are cut, ...); blank, bytes::BLANK.
struct Classes64 {
    std::uint64_t stop, text, blank;
};

namespace detail {
// The bits of Classes64 with the bytes of the class TEXT as text.
template <ByteClass TEXT>
inline Classes64 classify64_of(const char* p) {
    Classes64 r{0, 0, 0};
#if defined(MEKRO_SSE2)
    for (int k = 0; k < 4; ++k) {
        const __m128i x = load16(p + 16 * k);
        const int sh = 16 * k;
        r.stop |= std::uint64_t{lanes(class_hit<bytes::LINE_STOP>(x))} << sh;
        r.text |= std::uint64_t{lanes(class_hit<TEXT>(x))} << sh;
        r.blank |= std::uint64_t{lanes(class_hit<bytes::BLANK>(x))} << sh;
    }
#else
    auto bits = [](bool hit) { return std::uint64_t{hit ? 1u : 0u}; };
    for (int k = 0; k < 64; ++k) {
        const unsigned char c = static_cast<unsigned char>(p[k]);
        r.stop |= bits(class_hit<bytes::LINE_STOP>(c)) << k;
        r.text |= bits(class_hit<TEXT>(c)) << k;
        r.blank |= bits(class_hit<bytes::BLANK>(c)) << k;
    }
#endif
    return r;
}

}  // namespace detail

// The bytes of p[0, 64) in one of the classes of M (and below Below), one
// bit per byte: bit k for p[k]. Only the first 16 * Groups bytes are looked
// at; the bits of the others are 0.
template <ByteClass M, unsigned Below = 256, unsigned Groups = 4>
inline std::uint64_t class_bits64(const char* p) {
    static_assert(Groups >= 1 && Groups <= 4);
    std::uint64_t r = 0;
#if defined(MEKRO_SSE2)
    for (unsigned k = 0; k < Groups; ++k)
        r |= std::uint64_t{detail::lanes(detail::class_hit<M, Below>(detail::load16(p + 16 * k)))} << (16 * k);
#else
    for (unsigned k = 0; k < 16 * Groups; ++k)
        r |= std::uint64_t{detail::class_hit<M, Below>(static_cast<unsigned char>(p[k])) ? 1u : 0u} << k;
#endif
    return r;
}

// The bytes of p[0, 64) equal to c, one bit per byte; only the first
// 16 * Groups bytes are looked at.
template <unsigned Groups = 4>
inline std::uint64_t byte_bits64(const char* p, char c) {
    static_assert(Groups >= 1 && Groups <= 4);
    std::uint64_t r = 0;
#if defined(MEKRO_SSE2)
    for (unsigned k = 0; k < Groups; ++k) r |= std::uint64_t{detail::lanes(detail::eq(detail::load16(p + 16 * k), c))} << (16 * k);
#else
    for (unsigned k = 0; k < 16 * Groups; ++k) r |= std::uint64_t{p[k] == c ? 1u : 0u} << k;
#endif
    return r;
}

// The bytes of p[0, 64) from lo to hi (as unsigned bytes), one bit per
// byte; only the first 16 * Groups bytes are looked at.
template <unsigned Groups = 4>
inline std::uint64_t range_bits64(const char* p, unsigned char lo, unsigned char hi) {
    static_assert(Groups >= 1 && Groups <= 4);
    std::uint64_t r = 0;
#if defined(MEKRO_SSE2)
    for (unsigned k = 0; k < Groups; ++k)
        r |= std::uint64_t{detail::lanes(detail::in_range(detail::load16(p + 16 * k), lo, hi))} << (16 * k);
#else
    for (unsigned k = 0; k < 16 * Groups; ++k)
        r |= std::uint64_t{detail::in_range(static_cast<unsigned char>(p[k]), lo, hi) ? 1u : 0u} << k;
#endif
    return r;
}

// Copies sixteen bytes; the areas may be read and written past what the
// caller needs.
inline void copy16(char* to, const char* from) {
#if defined(MEKRO_SSE2)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), detail::load16(from));
#else
    std::memcpy(to, from, 16);
#endif
}

}  // namespace mekro
