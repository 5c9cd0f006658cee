// The block scans against plain loops, for every length around the block
// sizes and a hit at every place, so that no edge of a block is missed or
// read past.
#include "scan/fastscan.hpp"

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

}  // namespace

TEST(FastScan, BoundedScansFindTheFirstHit) {
    const char hits[] = {'\n', '\0', '\x1f', '\\', ';', '"', '%', '\x05', '\x01', '\x02', '\x0b', '\x0c'};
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
                EXPECT_EQ(find_any3(p, n, ';', '"', '%'), s.find_first_of(";\"%") == std::string::npos ? n : s.find_first_of(";\"%"));
                std::size_t in_range = n;
                for (std::size_t i = 0; i < n && in_range == n; ++i)
                    if (static_cast<unsigned char>(s[i]) >= 2 && static_cast<unsigned char>(s[i]) <= 11) in_range = i;
                EXPECT_EQ(find_range(p, n, 2, 11), in_range);
                if (at + 1 < n) store[at + 1] = h;
                std::string s2(store.begin(), store.end());
                std::string pair(2, h);
                std::size_t want = s2.find(pair);
                EXPECT_EQ(find_pair(p, n, h), want == std::string::npos ? n : want);
            }
        }
    }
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
    }
}
