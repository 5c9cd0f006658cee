#include "scan/scan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mekro;

TEST(Scan, NameCharactersAndSeparators) {
    for (int c : std::initializer_list<int>{'x', 'Z', '7', '_', '@', '.', 196, 214, 220, 223, 228, 246, 252})
        EXPECT_EQ(is_sep(static_cast<char>(c)), 0) << c;
    for (int c : std::initializer_list<int>{0, ' ', '\t', '(', ';', '$', 1, 2, 11, 233, 128, 255, '-', '%', '"', '\\'})
        EXPECT_EQ(is_sep(static_cast<char>(c)), 1) << c;
    int names = 0;
    for (int c = 0; c < 256; ++c) names += !is_sep(static_cast<char>(c));
    EXPECT_EQ(names, 26 + 26 + 10 + 3 + 7);
}

TEST(Scan, SameBytesSeesADifferenceAnywhere) {
    // Names are compared in loads that overlap: a byte that differs at any
    // place of any length must show, and bytes past n must not count. Each
    // text lies at the end of its storage, so a read past n shows under the
    // address sanitizer.
    for (std::size_t n = 0; n <= 24; ++n) {
        std::vector<char> a(n), b(n);
        for (std::size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<char>('a' + i);
        EXPECT_TRUE(same_bytes(a.data(), b.data(), n)) << n;
        for (std::size_t k = 0; k < n; ++k) {
            b[k] = 'X';
            EXPECT_FALSE(same_bytes(a.data(), b.data(), n)) << n << " at " << k;
            EXPECT_TRUE(same_bytes(a.data(), b.data(), k)) << n << " up to " << k;
            b[k] = a[k];
        }
    }
}

TEST(Scan, Nextchar) {
    EXPECT_EQ(nextchar(" \t \t", 0), 4u);
    EXPECT_EQ(nextchar("", 0), 0u);
    EXPECT_EQ(nextchar("a  b", 1), 3u);
    EXPECT_EQ(nextchar("ab", 1), 1u);
    for (const char* s : {"\x01", "\f", "\r"}) EXPECT_EQ(nextchar(s, 0), 0u);
}

TEST(Scan, Match) {
    struct Case {
        const char* text;
        std::size_t pos;
        const char* pattern;
        std::size_t want;
    } cases[] = {
        {"#ifdef X", 1, "if", NO_MATCH},
        {"#ifdef X", 1, "ifdef", 6},
        {"#if(A)", 1, "if", 3},
        {"msg", 0, "msg", 3},
        {"endif.x", 0, "endif", NO_MATCH},
        {"xif", 1, "if", 3},
        {"def", 0, "define", NO_MATCH},
        {"IF", 0, "if", NO_MATCH},
        {"a b", 1, "", 1},
        {"ab", 1, "", NO_MATCH},
        {"ab", 2, "", 2},
        {"ab", 5, "b", NO_MATCH},
    };
    for (const Case& c : cases) EXPECT_EQ(match(c.text, c.pos, c.pattern), c.want) << c.text << " / " << c.pattern;
}
