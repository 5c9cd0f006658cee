// The macro index against the plain rule it stands for: the first entry, in
// definition order, whose name equals the word byte for byte. Every case
// runs a list of appends and removals on a MacroTable and on a list searched
// from the front, and after each step asks both about every name the case
// knows, defined or not. The names are picked where an index goes wrong:
// equal length and equal first and last eight bytes, one home slot for many
// names, runs that go round the end of the slots, names defined more than
// once, lengths that share a length bit, and the slots growing in between.
// A home slot near the end of the largest table is near the end of each
// smaller one too (their sizes are powers of two).
#include "macro/table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace mekro;

namespace {

// The i-th name of 20 bytes that begins with "COLLIDE_" and ends with
// "_NAMEEND".
std::string colliding(std::size_t i) {
    std::string mid;
    for (int d = 0; d < 4; ++d, i /= 26) mid += static_cast<char>('a' + i % 26);
    return "COLLIDE_" + mid + "_NAMEEND";
}

std::size_t home(const std::string& name) { return MacroTable::hash(name) % MacroTable::SLOTS; }

// The first `count` colliding names (from `from` on) whose home slot is
// `slot`.
std::vector<std::string> homed_at(std::size_t slot, std::size_t count, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; out.size() < count; ++i)
        if (home(colliding(i)) == slot) out.push_back(colliding(i));
    return out;
}

// Appends and removals, done to a table and to a plain list side by side.
class Both {
public:
    explicit Both(std::vector<std::string> known) : known_(std::move(known)) {}

    void define(const std::string& name) {
        const std::string body = std::to_string(serial_++);
        table_.append(name, body, 0);
        list_.push_back({name, body});
        check("define " + name);
    }
    // What #undef does: the first entry of the name goes, if there is one.
    void undef(const std::string& name) {
        const std::size_t k = table_.search_def(name);
        if (k != NO_MATCH) table_.remove(k);
        const std::size_t l = list_search(name);
        if (l != NO_MATCH) list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(l));
        check("undef " + name);
    }
    std::size_t size() const { return list_.size(); }

private:
    struct Entry {
        std::string name, body;
    };
    std::size_t list_search(const std::string& name) const {
        for (std::size_t k = 0; k < list_.size(); ++k)
            if (list_[k].name == name) return k;
        return NO_MATCH;
    }
    void check(const std::string& step) const {
        ASSERT_EQ(table_.defcount(), list_.size()) << step;
        for (std::size_t k = 0; k < list_.size(); ++k) {
            ASSERT_EQ(table_[k].name, list_[k].name) << step << ", entry " << k;
            ASSERT_EQ(table_[k].body, list_[k].body) << step << ", entry " << k;
        }
        std::map<std::string, std::size_t> first;
        for (std::size_t k = list_.size(); k-- > 0;) first[list_[k].name] = k;
        for (const std::string& name : known_) {
            const auto f = first.find(name);
            ASSERT_EQ(table_.search_def(name), f == first.end() ? NO_MATCH : f->second) << step << ": " << name;
        }
        // The expander passes over words whose first byte lies outside
        // these: every name must begin within them, and a removal narrows
        // them to the names left (0 and 0 when none is).
        unsigned low = 256, high = 0;
        for (const Entry& e : list_) {
            const auto c = static_cast<unsigned char>(e.name[0]);
            ASSERT_TRUE(c >= table_.first_low() && c <= table_.first_high()) << step << ": " << e.name;
            low = std::min<unsigned>(low, c);
            high = std::max<unsigned>(high, c);
        }
        ASSERT_EQ(table_.first_low(), list_.empty() ? 0 : low) << step;
        ASSERT_EQ(table_.first_high(), high) << step;
    }
    MacroTable table_;
    std::vector<Entry> list_;
    std::vector<std::string> known_;
    int serial_ = 0;
};

struct Step {
    char op;  // 'd' defines, 'u' undefines
    std::string name;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
};

std::vector<Step> define_all(const std::vector<std::string>& names) {
    std::vector<Step> s;
    for (const std::string& n : names) s.push_back({'d', n});
    return s;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> first_colliding(std::size_t n) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(colliding(i));
    return v;
}

std::vector<Case> cases() {
    const std::vector<std::string> full = first_colliding(MAX_DEFS);
    const std::vector<std::string> chain = homed_at(5, 6);
    const std::vector<std::string> at_end = homed_at(MacroTable::SLOTS - 2, 3);
    const std::vector<std::string> at_zero = homed_at(0, 2);
    const std::string longer(70, 'X'), shorter(6, 'X');  // 70 % 64 == 6
    return {
        {"300 colliding names, the first undefined", define_all(full) + std::vector<Step>{{'u', full.front()}}},
        {"300 colliding names, one in the middle undefined", define_all(full) + std::vector<Step>{{'u', full[150]}}},
        {"300 colliding names, the last undefined", define_all(full) + std::vector<Step>{{'u', full.back()}}},
        {"one home slot: the first, a middle and the last of its run undefined",
         define_all(chain) + std::vector<Step>{{'u', chain[0]}, {'u', chain[3]}, {'u', chain[5]}, {'d', chain[0]}}},
        {"a run that goes round the end of the slots, emptied from its head",
         define_all(at_end) + define_all(at_zero) +
             std::vector<Step>{{'u', at_end[0]}, {'u', at_end[1]}, {'d', at_end[0]}, {'u', at_zero[0]}}},
        {"a name defined three times: each undef uncovers the next",
         std::vector<Step>{{'d', "NAME"}, {'d', "OTHER"}, {'d', "NAME"}, {'d', "NAME"}, {'u', "NAME"},
                           {'u', "NAME"}, {'d', "NAME"}, {'u', "NAME"}, {'u', "NAME"}, {'u', "NAME"}}},
        {"a name defined twice in one home slot's run",
         define_all(chain) + std::vector<Step>{{'d', chain[1]}, {'u', chain[0]}, {'u', chain[1]}, {'u', chain[1]}}},
        {"undefined, defined again at the end",
         std::vector<Step>{{'d', "A"}, {'d', "B"}, {'d', "C"}, {'u', "A"}, {'d', "A"}, {'u', "B"}}},
        {"names that differ only in the middle",
         std::vector<Step>{{'d', "abcdefghXijklmnop"}, {'d', "abcdefghYijklmnop"}, {'u', "abcdefghXijklmnop"},
                           {'d', "abcdefghZijklmnop"}}},
        {"lengths that share a length bit: undefining one keeps the other",
         std::vector<Step>{{'d', longer}, {'d', shorter}, {'u', longer}, {'d', longer}, {'u', shorter}}},
        {"the names with the least and the greatest first byte undefined and defined again",
         std::vector<Step>{{'d', "mid"}, {'d', "Alpha"}, {'d', "\xe4rger"}, {'d', "zeta"}, {'u', "\xe4rger"},
                           {'u', "Alpha"}, {'d', "\xe4rger"}, {'u', "mid"}, {'u', "zeta"}, {'d', "_x"}}},
        {"a first byte that names of other lengths keep: undefining one narrows nothing, the last one narrows",
         std::vector<Step>{{'d', "zeta"}, {'d', "mid"}, {'d', "zz"}, {'d', "Alpha"}, {'d', "Ab"}, {'u', "zeta"},
                           {'u', "Alpha"}, {'u', "zz"}, {'u', "Ab"}, {'u', "mid"}}},
        {"names of 9 to 16 bytes that differ only in their first eight",
         std::vector<Step>{{'d', "AAAAAAAAx"}, {'d', "BBBBBBBBx"}, {'d', "AAAAAAAAyyyyyyyy"}, {'d', "BBBBBBBByyyyyyyy"},
                           {'d', "CCCCCCCCzzzz"}, {'u', "AAAAAAAAx"}, {'u', "BBBBBBBByyyyyyyy"},
                           {'u', "DDDDDDDDx"}, {'u', "DDDDDDDDyyyyyyyy"}}},
        {"a name defined twice before the slots grow twice: undefs after it uncover the second, then none",
         std::vector<Step>{{'d', "TWICE"}, {'d', "TWICE"}} + define_all(first_colliding(40)) +
             std::vector<Step>{{'u', "TWICE"}, {'u', colliding(3)}, {'u', "TWICE"}, {'d', colliding(3)}}},
        {"names of 1 to 17 bytes, each a prefix of the next",
         define_all({"p", "pp", "ppppppp", "pppppppp", "ppppppppp", "pppppppppppppppp", "ppppppppppppppppp"}) +
             std::vector<Step>{{'u', "pppppppp"}, {'u', "p"}}},
    };
}

TEST(MacroTable, IndexFindsWhatAPlainSearchFinds) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> known;
        for (const Step& s : c.steps) known.push_back(s.name);
        known.push_back(colliding(9999));  // never defined, of the same shape
        Both both(known);
        for (const Step& s : c.steps) {
            if (s.op == 'd')
                both.define(s.name);
            else
                both.undef(s.name);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(MacroTable, RandomDefinesAndUndefsAgreeWithAPlainSearch) {
    // Colliding names crowded into a few home slots, so that runs meet and
    // go round the end, and names that come more than once.
    std::vector<std::string> pool;
    for (std::size_t slot : {std::size_t{0}, std::size_t{1}, std::size_t{7}, MacroTable::SLOTS - 1}) {
        const std::vector<std::string> v = homed_at(slot, 12);
        pool.insert(pool.end(), v.begin(), v.end());
    }
    for (std::size_t i = 0; i < 400; ++i) pool.push_back(colliding(20000 + i));
    std::mt19937 rng(11);
    Both both(pool);
    for (int step = 0; step < 3000; ++step) {
        const std::string& name = pool[rng() % pool.size()];
        if (both.size() < MAX_DEFS && rng() % 3 != 0)
            both.define(name);
        else
            both.undef(name);
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(MacroTable, CollidingNamesSpreadOverTheSlots) {
    // Same length and same first and last eight bytes: a hash of a few bytes
    // sends them all to one slot and every lookup walks the whole run.
    std::set<std::uint32_t> hashes;
    std::set<std::size_t> homes;
    for (std::size_t i = 0; i < MAX_DEFS; ++i) {
        hashes.insert(MacroTable::hash(colliding(i)));
        homes.insert(home(colliding(i)));
    }
    EXPECT_EQ(hashes.size(), MAX_DEFS);
    EXPECT_GT(homes.size(), MAX_DEFS * 3 / 4);
}

TEST(MacroTable, ReferencesAndPercentOfEveryByteAtEveryPlace) {
    // An entry knows where its body refers to a parameter (bytes 2 to 11,
    // the tab among them) and whether a '%' stands in it, found sixteen
    // bytes at a time: every byte value, at the ends of bodies of 1 to 40
    // bytes and around each sixteenth byte.
    for (std::size_t n = 1; n <= 40; ++n) {
        for (std::size_t at : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{31}, n - 1}) {
            if (at >= n) continue;
            for (unsigned c = 0; c < 256; ++c) {
                std::string body(n, 'x');
                body[at] = static_cast<char>(c);
                MacroTable t;
                t.append("M", body, MAX_PARAMS);
                const Macro& m = t[0];
                const bool ref = c >= PARAM_BASE && c < PARAM_BASE + MAX_PARAMS;
                SCOPED_TRACE("byte " + std::to_string(c) + " at " + std::to_string(at) + " of " + std::to_string(n));
                EXPECT_EQ(m.refs, ref ? std::vector<std::uint32_t>{static_cast<std::uint32_t>(at)} : std::vector<std::uint32_t>{});
                EXPECT_EQ(m.percent, c == '%');
                EXPECT_EQ(m.body, body);
            }
        }
    }
}

}  // namespace
