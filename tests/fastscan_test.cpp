// Every block classifier against the byte table, for all 256 byte values;
// then the block scans against plain loops, for every length around the block
// sizes and a hit at every place, so that no edge of a block is missed or
// read past.
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"
#include "base/text_buffer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mekro;

namespace {

std::size_t naive_line_stop(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c < 32 && c != '\t') || c == '\\') return i;
    }
    return s.size();
}

// The 256 byte values, starting with value shift, so that each value stands
// in every lane of a block once over the shifts; 64 bytes of slack.
std::vector<char> all_bytes(unsigned shift) {
    std::vector<char> v(256 + 64, '\n');
    for (unsigned k = 0; k < 256; ++k) v[k] = static_cast<char>((k + shift) & 255);
    return v;
}

// One byte of a block classifier: what the vector form of class_hit says
// about byte k of v, or the byte form where the machine has no vectors.
template <ByteClass M, unsigned Below = 256>
bool vector_says(const std::vector<char>& v, unsigned k) {
#if defined(MEKRO_SSE2)
    const unsigned lanes = detail::lanes(detail::class_hit<M, Below>(detail::load16(v.data() + k / 16 * 16)));
    return (lanes >> (k % 16)) & 1;
#else
    return detail::class_hit<M, Below>(static_cast<unsigned char>(v[k]));
#endif
}

template <ByteClass M, unsigned Below = 256>
void expect_class_matches_table(const char* what) {
    for (unsigned shift = 0; shift < 16; ++shift) {
        const std::vector<char> v = all_bytes(shift);
        for (unsigned k = 0; k < 256; ++k) {
            const unsigned char c = static_cast<unsigned char>(v[k]);
            const bool want = (byte_table.of[c] & M) != 0 && c < Below;
            ASSERT_EQ((vector_says<M, Below>(v, k)), want) << what << ", byte " << unsigned{c};
            ASSERT_EQ((detail::class_hit<M, Below>(c)), want) << what << ", byte " << unsigned{c};
        }
    }
}

}  // namespace

TEST(FastScan, VectorCodeWhereTheMachineHasIt) {
    // Where the compiler targets SSE2, the scans and the classifier test
    // above must use it; without it both fall back to the byte loops,
    // which give the same results much more slowly.
#if defined(__SSE2__) || defined(_M_X64)
#if defined(MEKRO_SSE2)
    SUCCEED();
#else
    FAIL() << "the compiler targets SSE2, but the vector scans are left out";
#endif
#else
    GTEST_SKIP() << "no SSE2 on this target";
#endif
}

TEST(FastScan, TableHoldsTheByteRules) {
    // Counts per class, and the members of the small ones.
    const std::pair<ByteClass, int> sizes[] = {
        {bytes::NAME, 26 + 26 + 10 + 3 + 7}, {bytes::BLANK, 2}, {bytes::CONTROL, 31}, {bytes::BACKSLASH, 1},
        {bytes::QUOTE, 1}, {bytes::PERCENT, 1}, {bytes::REMARK, 1}, {bytes::HIGH, 128},
    };
    for (auto [cls, count] : sizes) {
        int n = 0;
        for (unsigned c = 0; c < 256; ++c) n += (byte_table.of[c] & cls) != 0;
        EXPECT_EQ(n, count) << cls;
    }
    EXPECT_TRUE(in_class(' ', bytes::BLANK) && in_class('\t', bytes::BLANK));
    EXPECT_FALSE(in_class('\t', bytes::CONTROL));
    EXPECT_TRUE(in_class('\n', bytes::CONTROL) && in_class('\0', bytes::CONTROL) && in_class('\x1f', bytes::CONTROL));
    EXPECT_TRUE(in_class('\\', bytes::BACKSLASH) && in_class('"', bytes::QUOTE));
    EXPECT_TRUE(in_class('%', bytes::PERCENT) && in_class(';', bytes::REMARK));
    EXPECT_FALSE(in_class('\x7f', bytes::CONTROL | bytes::HIGH | bytes::NAME));
}

TEST(FastScan, EveryBlockClassifierAgreesWithTheTable) {
    expect_class_matches_table<bytes::NAME>("name");
    expect_class_matches_table<bytes::NAME, 128>("name below 128");
    expect_class_matches_table<bytes::BLANK>("blank");
    expect_class_matches_table<bytes::CONTROL>("control");
    expect_class_matches_table<bytes::HIGH>("high");
    expect_class_matches_table<bytes::LINE_STOP>("line stop");
    expect_class_matches_table<detail::text_stops<Remarks::cut>>("text stop, remarks cut");
    expect_class_matches_table<detail::text_stops<Remarks::keep>>("text stop, remarks kept");
    expect_class_matches_table<bytes::REMARK | bytes::QUOTE | bytes::BACKSLASH>("remark, string, backslash");
    expect_class_matches_table<bytes::PERCENT | bytes::QUOTE | bytes::BACKSLASH>("label scan");
}

// The class bits of the 64 bytes at p as a text line takes them, with
// remarks cut or kept.
static Classes64 classify64(const char* p, Remarks remarks) {
    using detail::classify64_of, detail::text_stops;
    return remarks == Remarks::cut ? classify64_of<text_stops<Remarks::cut> & ~bytes::LINE_STOP>(p)
                                   : classify64_of<text_stops<Remarks::keep> & ~bytes::LINE_STOP>(p);
}

TEST(FastScan, Classify64AgreesWithTheTable) {
    for (Remarks remarks : {Remarks::cut, Remarks::keep}) {
        const std::vector<char> v = all_bytes(0);
        for (unsigned block = 0; block < 4; ++block) {
            const Classes64 r = classify64(v.data() + 64 * block, remarks);
            for (unsigned k = 0; k < 64; ++k) {
                const char c = v[64 * block + k];
                const bool remark = remarks == Remarks::cut && in_class(c, bytes::REMARK);
                SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(c)));
                EXPECT_EQ((r.stop >> k) & 1, in_class(c, bytes::LINE_STOP));
                EXPECT_EQ((r.text >> k) & 1, in_class(c, bytes::QUOTE | bytes::PERCENT) || remark);
                EXPECT_EQ((r.blank >> k) & 1, in_class(c, bytes::BLANK));
            }
        }
    }
}

TEST(FastScan, UnboundedScansStopWhereTheTableSays) {
    // find_class_stop of the text stops and find_line_stop from every start in the 256 values;
    // nextchar over a run of blanks ending in each value.
    const std::vector<char> v = all_bytes(0);
    for (unsigned from = 0; from < 256; ++from) {
        auto first = [&](ByteClass m) {
            unsigned k = from;
            while (k < 256 && !in_class(v[k], m)) ++k;
            return k;
        };
        const char* p = v.data() + from;
        EXPECT_EQ(static_cast<unsigned>(find_line_stop(p) - v.data()), first(bytes::LINE_STOP)) << from;
        EXPECT_EQ(static_cast<unsigned>(find_class_stop<detail::text_stops<Remarks::cut>>(p) - v.data()),
                  first(bytes::TEXT_STOP | bytes::REMARK)) << from;
        EXPECT_EQ(static_cast<unsigned>(find_class_stop<detail::text_stops<Remarks::keep>>(p) - v.data()), first(bytes::TEXT_STOP)) << from;
    }
    for (unsigned c = 0; c < 256; ++c) {
        for (std::size_t blanks : {0u, 5u, 16u, 17u, 40u}) {
            std::string s;
            for (std::size_t k = 0; k < blanks; ++k) s += k % 3 ? ' ' : '\t';
            s += static_cast<char>(c);
            s += "tail";
            const std::size_t want = in_class(static_cast<char>(c), bytes::BLANK) ? blanks + 1 : blanks;
            EXPECT_EQ(nextchar(s, 0), want) << c << " after " << blanks;
        }
    }
}

TEST(FastScan, BoundedScansFindTheFirstHit) {
    const char hits[] = {'\n', '\0', '\x1f', '\\', ';', '"', '%', '\x05', '\x01', '\x02', '\x0b', '\x0c', ',', ')'};
    for (std::size_t n = 0; n <= 40; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {
            for (char h : hits) {
                // The text lies at the end of its storage, so a read past n
                // shows under the address sanitizer.
                std::vector<char> store(n);
                for (std::size_t i = 0; i < n; ++i) store[i] = static_cast<char>('a' + i % 26);
                if (at < n) store[at] = h;
                std::string s(store.begin(), store.end());
                const char* p = store.data();
                SCOPED_TRACE("n=" + std::to_string(n) + " at=" + std::to_string(at) + " hit=" + std::to_string(h));
                EXPECT_EQ(find_line_stop(p, n), naive_line_stop(s));
                const std::size_t text = s.find_first_of(";\"%");
                EXPECT_EQ((find_class<bytes::REMARK | bytes::QUOTE | bytes::PERCENT>(p, n)), text == std::string::npos ? n : text);
                // The padded scan may read fifteen bytes past n, and must
                // not count them.
                std::vector<char> room(store);
                room.resize(n + 15, h);
                const std::size_t any = s.find_first_of("\",)");
                EXPECT_EQ(find_any_padded(room.data(), n, '"', ',', ')'), any == std::string::npos ? n : any);
            }
        }
    }
}

TEST(FastScan, TextBufferCopiesEveryLength) {
    // Short pieces go in fixed copies that overlap: every length around
    // their sizes, from a piece at the very end of its storage (a read past
    // it shows under the address sanitizer), and across a growth.
    TextBuffer t;
    std::string want;
    for (std::size_t n = 0; n <= 70; ++n) {
        std::vector<char> store(n);
        for (std::size_t i = 0; i < n; ++i) store[i] = static_cast<char>('A' + (i + n) % 50);
        t.append(store.data(), n);
        want.append(store.begin(), store.end());
        ASSERT_EQ(t.view(), want) << n;
    }
    t.clear();
    t.append("x", 1);
    EXPECT_EQ(t.view(), "x");
}

TEST(FastScan, ReplaceBytesTouchesOnlyThatByte) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += (i % 3 == 0) ? '\1' : static_cast<char>('a' + i % 26);
        std::string want = s;
        for (char& c : want)
            if (c == '\1') c = '\n';
        std::string room = s + std::string(16, 'x');
        replace_bytes(room.data(), n, '\1', '\n');
        EXPECT_EQ(room.substr(0, n), want) << n;
        std::string copy(n + 16, 'y');
        const std::string from = s + std::string(16, '\1');
        copy_replacing(copy.data(), from.data(), n, '\1', '\n');
        EXPECT_EQ(copy.substr(0, n), want) << n;
    }
}
