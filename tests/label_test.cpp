// The label counter and stack past what 32 bits hold: a run of many macro
// calls gets there in seconds, and long has 32 bits on Windows.
#include "label/label.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"

using namespace mekro;

TEST(Labels, CountOnPast32Bits) {
    Positions pos;
    StringConsole console;
    Reporter rep(pos, console);
    Labels labels(rep);
    labels.spec_label_count = 2147483646;
    std::string line = "%%next,push,pcur%%: %%next,push,pcur%% %%swap,ptop%% %%plast%%";
    line = std::string(labels.process(line));
    EXPECT_EQ(line, "__2147483647: __2147483648 __2147483647 __2147483648");
    labels.spec_label_count = 4294967295;
    line = "%%next,pcur%%";
    line = std::string(labels.process(line));
    EXPECT_EQ(line, "__4294967296");
    EXPECT_EQ(console.text, "");
}

// A label is written with every count of digits and with prefixes of every
// length the writer tells apart (up to sixteen bytes, and longer).
TEST(Labels, PrintedWithEveryDigitCountAndPrefix) {
    Positions pos;
    StringConsole console;
    Reporter rep(pos, console);
    Labels labels(rep);
    const long long counts[] = {0,        9,         10,         99,         100,        999,
                                1000,     9999,      10000,      99999,      100000,     1234567,
                                9999999,  10000000,  99999999,   100000000,  4294967295, 4294967296,
                                9223372036854775807LL};
    const std::string prefixes[] = {"__", "L", "sixteen_bytes_16", "seventeen_bytes17", "a_prefix_of_thirty_two_bytes_32_"};
    for (const std::string& prefix : prefixes) {
        labels.set_prefix(prefix);
        for (const long long v : counts) {
            labels.spec_label_count = v;
            std::string line = "x %%pcur%% %%pcur%%";
            line = std::string(labels.process(line));
            const std::string label = prefix + std::to_string(v);
            EXPECT_EQ(line, "x " + label + " " + label) << prefix << " " << v;
        }
    }
    EXPECT_EQ(console.text, "");
}

// Groups at every distance from the start and the end of a line, the line
// in a buffer of its own size: the pieces between the groups are copied in
// blocks where the line goes on far enough, and nothing past its end may be
// read (the sanitizer build sees any such read).
TEST(Labels, GroupsAtEveryDistanceFromTheEnds) {
    Positions pos;
    StringConsole console;
    Reporter rep(pos, console);
    Labels labels(rep);
    for (std::size_t before = 0; before <= 40; ++before) {
        for (std::size_t after = 0; after <= 40; ++after) {
            // One group of two commands and one of one, in either order.
            for (const bool two_first : {true, false}) {
                const std::string one = "%%pcur%%", two = "%%next,pcur%%";
                const std::string text = std::string(before, 'a') + (two_first ? two : one) + std::string(after, 'b') +
                                         (two_first ? one : two);
                const std::unique_ptr<char[]> own(new char[text.size()]);
                std::memcpy(own.get(), text.data(), text.size());
                const long long v = labels.spec_label_count;
                const std::string first = "__" + std::to_string(two_first ? v + 1 : v);
                const std::string last = "__" + std::to_string(v + 1);
                const std::string_view got = labels.process(std::string_view(own.get(), text.size()));
                EXPECT_EQ(got, std::string(before, 'a') + first + std::string(after, 'b') + last)
                    << before << " " << after << " " << two_first;
            }
        }
    }
    EXPECT_EQ(console.text, "");
}

// Lines whose replaced text outgrows the room taken at a time: many groups
// close together, and pieces of text longer than that room between them.
TEST(Labels, LinesLongerThanTheRoomTakenAtATime) {
    Positions pos;
    StringConsole console;
    Reporter rep(pos, console);
    Labels labels(rep);
    struct Case {
        std::size_t groups, piece;
    };
    const Case cases[] = {{400, 0}, {400, 1}, {300, 7}, {3, 1023}, {3, 1024}, {3, 1025}, {2, 5000}, {1, 70000}};
    for (const Case& c : cases) {
        labels.set_prefix(c.piece % 2 ? "a_prefix_longer_than_sixteen" : "L");
        std::string text, want;
        for (std::size_t g = 0; g < c.groups; ++g) {
            const std::string piece(c.piece, static_cast<char>('a' + g % 26));
            text += piece + "%%next,pcur%%";
            want += piece + (c.piece % 2 ? "a_prefix_longer_than_sixteen" : "L") +
                    std::to_string(labels.spec_label_count + 1 + static_cast<long long>(g));
        }
        const std::unique_ptr<char[]> own(new char[text.size()]);
        std::memcpy(own.get(), text.data(), text.size());
        EXPECT_EQ(labels.process(std::string_view(own.get(), text.size())), want) << c.groups << " " << c.piece;
    }
    EXPECT_EQ(console.text, "");
}
