// The macro table: every defined macro in definition order, with a lookup
// that finds the earliest entry of a name in constant time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_buffer.hpp"
#include "scan/scan.hpp"

namespace mekro {

inline constexpr std::size_t MAX_DEFS = 300;
inline constexpr int MAX_PARAMS = 10;

// Body encoding: byte 1 separates the lines of a multi-line body, bytes 2 to
// 11 stand for parameters 1 to 10.
inline constexpr char LINE_BREAK = '\1';
inline constexpr unsigned char PARAM_BASE = 2;

struct Macro {
    std::string name;
    std::string body;
    int parcount = 0;
    // Where body refers to a parameter, in order; and whether a '%' stands
    // in it. Both are set when the entry is made.
    std::vector<std::uint32_t> refs;
    bool percent = false;

    // Whether the TextBuffer::READABLE bytes after the body may be read. The
    // table leaves room for them; a copy of the entry may not have it.
    bool padded() const { return body.capacity() - body.size() >= TextBuffer::READABLE; }
};

class MacroTable {
public:
    std::size_t defcount() const { return entries_.size(); }
    const Macro& operator[](std::size_t k) const { return entries_[k]; }

    // Index of the first entry named exactly name, or NO_MATCH.
    std::size_t search_def(std::string_view name) const {
        // Most words of a line are no macro: the first byte and the length
        // turn them away before any hashing.
        const unsigned char first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
        if (!may_name(first, name.size())) return NO_MATCH;
        const std::uint32_t h = hash(name);
        for (std::size_t slot = h & (SLOTS - 1);; slot = next_slot(slot)) {
            const Slot& e = slots_[slot];
            if (e.index < 0) return NO_MATCH;
            if (e.hash == h) {
                const std::string& n = entries_[static_cast<std::size_t>(e.index)].name;
                if (n.size() == name.size() && same_bytes(n.data(), name.data(), name.size()))
                    return static_cast<std::size_t>(e.index);
            }
        }
    }

    // False when no entry's name has this first byte and this length (as
    // length % 64): the test that turns away most words.
    bool may_name(unsigned char first, std::size_t length) const { return (lengths_[first] >> (length & 63)) & 1; }
    // The least and the greatest first byte that may_name lets through (0
    // and 0 when it lets none): a word whose first byte lies outside them is
    // no call.
    unsigned char first_low() const { return first_low_; }
    unsigned char first_high() const { return first_high_; }

    // The macro that word calls where next_byte follows it: the earliest
    // entry of that name, when it takes no parameters or next_byte is '('.
    // nullptr when the word is no call there. Every path that decides
    // whether a word is a call asks this.
    const Macro* calls(std::string_view word, char next_byte) const {
        const std::size_t k = search_def(word);
        if (k == NO_MATCH) return nullptr;
        const Macro& m = entries_[k];
        return m.parcount == 0 || next_byte == '(' ? &m : nullptr;
    }

    void append(std::string name, std::string body, int parcount);
    // Removes entry k; later entries move down one place. The index is
    // mended where it changes, not built anew.
    void remove(std::size_t k);

    // Open addressing over a table four times the largest count of names.
    static constexpr std::size_t SLOTS = 2048;
    static_assert(SLOTS >= 4 * MAX_DEFS && (SLOTS & (SLOTS - 1)) == 0);
    // Every byte of the name, eight at a time (the last eight overlap the
    // ones before when the length is no multiple of eight), and the length:
    // names that differ anywhere spread over the slots. A name's home slot
    // is hash(name) % SLOTS.
    static std::uint32_t hash(std::string_view s) {
        const std::size_t n = s.size();
        std::uint64_t h = n * 0x9e3779b97f4a7c15ull;
        if (n < 8) {
            std::uint64_t w = 0;
            if (n != 0) std::memcpy(&w, s.data(), n);
            h = mix(h, w);
        } else {
            for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h, load8(s.data() + i));
            h = mix(h, load8(s.data() + n - 8));
        }
        h *= 0xc4ceb9fe1a85ec53ull;
        return static_cast<std::uint32_t>(h >> 32);
    }

private:
    static std::uint64_t load8(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    }
    struct Slot {
        std::uint32_t hash = 0;
        int index = -1;
    };
    static std::size_t next_slot(std::size_t slot) { return (slot + 1) & (SLOTS - 1); }
    // Makes entry k findable unless an earlier entry has its name.
    void index(std::size_t k);
    // Empties a slot, moving later slots of its run back so that every
    // name stays reachable from its home slot.
    void erase_slot(std::size_t slot);
    // Clears the length bit of name unless another entry still needs it.
    void drop_length(std::string_view name);
    std::vector<Macro> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(SLOTS);
    std::uint64_t lengths_[256] = {};  // bit (length % 64) per first byte
    unsigned char first_low_ = 0, first_high_ = 0;
    // Sets first_low_ and first_high_ from lengths_.
    void first_bytes();
    std::size_t hidden_ = 0;           // entries behind an earlier one of their name
    // Per entry, its slot, or SLOTS when an earlier entry of its name hides it.
    std::vector<std::uint16_t> slot_of_;
};

}  // namespace mekro
