// The macro table: every defined macro in definition order, with a lookup
// that finds the earliest entry of a name in constant time.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <memory>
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

// What the extended language (--ext) adds to a macro. A macro without any
// of it is called as every macro is.
struct MacroArgs {
    // Per parameter its default, or none; empty when no parameter has one.
    std::vector<std::optional<std::string>> defaults;
    // The last two parameters are the rest of the arguments, commas
    // included, and the number of their items.
    bool variadic = false;
    // The body holds loop directives: the lines of a call are read again
    // as source lines.
    bool lines = false;
    bool any() const { return variadic || lines || !defaults.empty(); }
    // The default of parameter a, or nullptr when it has none.
    const std::string* default_of(std::size_t a) const {
        return a < defaults.size() && defaults[a] ? &*defaults[a] : nullptr;
    }
};

// Where a macro was defined, kept for --notes: the file as reports name
// it, the line of the definition, and the source line of each line of the
// body (the lines a body line expanded into at the definition count alike).
struct MacroOrigin {
    std::string file;
    long long line = 0;
    std::vector<long long> body_lines;
    // The source line of line k of the body.
    long long body_line(std::size_t k) const {
        return body_lines.empty() ? line : body_lines[std::min(k, body_lines.size() - 1)];
    }
};

struct Macro {
    Macro() = default;
    // Each part moved in once, where the entry is made.
    Macro(std::string&& n, std::string&& b, int count, std::vector<std::uint32_t>&& r, bool pc, MacroArgs&& a,
          std::shared_ptr<const MacroOrigin>&& o)
        : name(std::move(n)), body(std::move(b)), parcount(count), refs(std::move(r)), percent(pc), args(std::move(a)),
          origin(std::move(o)) {}
    std::string name;
    std::string body;
    int parcount = 0;
    // Where body refers to a parameter, in order; and whether a '%' stands
    // in it. Both are set when the entry is made.
    std::vector<std::uint32_t> refs;
    bool percent = false;
    MacroArgs args;
    std::shared_ptr<const MacroOrigin> origin;  // with --notes only
    // The TextBuffer::READABLE bytes after the body of an entry of the
    // table may be read: the table leaves room for them.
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
        const Callee* c = name.size() <= KEY ? find_key(padded_key(name), name.size()) : find_long(name);
        return c != nullptr ? static_cast<std::size_t>(c->index) : NO_MATCH;
    }

    // False when no entry's name has this first byte and this length (as
    // length % 64): the test that turns away most words. A removal leaves the
    // lengths of a first byte that other names still have as they were.
    bool may_name(unsigned char first, std::size_t length) const { return (lengths_[first] >> (length & 63)) & 1; }
    // The least and the greatest first byte that may_name lets through (0
    // and 0 when it lets none): a word whose first byte lies outside them is
    // no call.
    unsigned char first_low() const { return first_low_; }
    unsigned char first_high() const { return first_high_; }

    // What a call needs of an entry, kept in the entry's slot beside the
    // key of its name, so that most calls read a single line of the cache:
    // the entry, its parameter count and whether its body holds a '%'.
    static constexpr std::size_t KEY = 16;
    struct Key {
        std::uint64_t lo = 0, hi = 0;
    };
    struct alignas(64) Callee {
        Key key;                   // of the name's first KEY bytes
        std::uint32_t hash = 0;    // of the name
        int index = -1;            // of the entry; -1: the slot is free
        std::uint32_t size = 0;    // of the name
        std::uint8_t parcount = 0;
        bool percent = false;      // a '%' stands in the body
        // The entry's args say more than its parameter count: parcount is
        // then 0, and the entry itself is looked at.
        bool special = false;
    };
    static_assert(sizeof(Callee) == 64);

    // The macro that word calls where next_byte follows it: the earliest
    // entry of that name, when it takes no parameters or next_byte is '('
    // (a special entry is told that in the expander).
    // nullptr when the word is no call there. Every path that decides
    // whether a word is a call asks this. The KEY bytes from word's start
    // may be read.
    const Callee* calls(std::string_view word, char next_byte) const {
        const std::size_t n = word.size();
        if (!may_name(n == 0 ? 0 : static_cast<unsigned char>(word[0]), n)) return nullptr;
        const Callee* c = n <= KEY ? find_key(key_at(word.data(), n), n) : find_long(word);
        return c != nullptr && (c->parcount == 0 || next_byte == '(') ? c : nullptr;
    }

    // Adds an entry. Parameter bytes are references only in the body of an
    // entry with parameters (the encoder writes them for formal names alone).
    void append(std::string name, std::string body, int parcount, MacroArgs args = {},
                std::shared_ptr<const MacroOrigin> origin = nullptr);
    // How many entries have loop directives in their bodies (MacroArgs::lines).
    std::size_t line_macros() const { return line_macros_; }
    // Removes entry k; later entries move down one place. The index is
    // mended where it changes, not built anew.
    void remove(std::size_t k);

    // Whether the table has no room for another entry: it holds MAX_DEFS
    // entries, or as many as memory holds once its room is lifted.
    bool full() const { return entries_.size() >= room_; }
    void lift_room() { room_ = SIZE_MAX; }

    // Open addressing over a table at most half full while it is small
    // (under QUARTER_SLOTS slots, so that a run of a few dozen names touches
    // few pages) and at most a quarter full from then on: none until the
    // first name comes, then MIN_SLOTS slots, doubled as names come.
    static constexpr std::size_t MIN_SLOTS = 64;
    static constexpr std::size_t QUARTER_SLOTS = 512;
    // The slots of a table of MAX_DEFS names.
    static constexpr std::size_t SLOTS = 2048;
    static_assert(SLOTS >= 4 * MAX_DEFS && SLOTS < 8 * MAX_DEFS && (MIN_SLOTS & (MIN_SLOTS - 1)) == 0);
    // A name of up to KEY bytes is held in its slot as a key: its bytes in
    // two words, zeros after them. A lookup compares keys and lengths there
    // without going to the entry. key_at gives the key of p[0, n), n <= KEY,
    // where p[0, KEY) may be read.
    static Key key_at(const char* p, std::size_t n) {
        return Key{load8(p) & first_bytes_mask(n < 8 ? n : 8), load8(p + 8) & first_bytes_mask(n < 8 ? 0 : n - 8)};
    }
    // Every byte of the name and its length: names that differ anywhere
    // spread over the slots. Up to KEY bytes, the name's key; beyond, eight
    // bytes at a time (the last eight overlap the ones before when the
    // length is no multiple of eight). A name's home slot is
    // hash(name) % the number of slots.
    static std::uint32_t hash(std::string_view s) {
        const std::size_t n = s.size();
        if (n <= KEY) return hash_key(padded_key(s), n);
        std::uint64_t h = n * 0x9e3779b97f4a7c15ull;
        for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h, load8(s.data() + i));
        h = mix(h, load8(s.data() + n - 8));
        return finish(h);
    }

private:
    static std::uint32_t hash_key(Key k, std::size_t n) {
        return finish(mix(mix(n * 0x9e3779b97f4a7c15ull, k.lo), k.hi));
    }
    static std::uint32_t finish(std::uint64_t h) { return static_cast<std::uint32_t>((h * 0xc4ceb9fe1a85ec53ull) >> 32); }
    // The key of a name that may not be read past its end.
    static Key padded_key(std::string_view s) {
        char b[KEY] = {};
        if (!s.empty()) std::memcpy(b, s.data(), std::min(s.size(), KEY));
        return key_at(b, std::min(s.size(), KEY));
    }
    // The bits of a word loaded from memory that hold its first k bytes,
    // k <= 8.
    static std::uint64_t first_bytes_mask(std::size_t k) {
        static constexpr auto masks = [] {
            std::array<std::uint64_t, 9> m{};
            for (std::size_t j = 1; j <= 8; ++j) {
                const std::uint64_t low = j == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * j)) - 1;
                m[j] = std::endian::native == std::endian::little ? low : ~(~std::uint64_t{0} >> (8 * j));
            }
            return m;
        }();
        return masks[k];
    }
    // search_def for a name of up to KEY bytes, by its key, and for a
    // longer one; each also with the name's hash when it is known. Only
    // asked once may_name let the name through, so once a name was indexed
    // and the slots are there.
    const Callee* find_key(Key k, std::size_t n) const { return find_key(k, n, hash_key(k, n)); }
    const Callee* find_key(Key k, std::size_t n, std::uint32_t h) const {
        for (std::size_t slot = h & mask_;; slot = next_slot(slot)) {
            const Callee& e = slots_[slot];
            if (e.index < 0) return nullptr;
            if (((e.key.lo ^ k.lo) | (e.key.hi ^ k.hi) | (e.size ^ n)) == 0) return &e;
        }
    }
    const Callee* find_long(std::string_view name) const { return find_long(name, hash(name)); }
    const Callee* find_long(std::string_view name, std::uint32_t h) const {
        for (std::size_t slot = h & mask_;; slot = next_slot(slot)) {
            const Callee& e = slots_[slot];
            if (e.index < 0) return nullptr;
            if (e.hash != h || e.size != name.size()) continue;
            const std::string& n = entries_[static_cast<std::size_t>(e.index)].name;
            if (same_bytes(n.data(), name.data(), name.size())) return &e;
        }
    }
    static std::uint64_t load8(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    }
    std::size_t next_slot(std::size_t slot) const { return (slot + 1) & mask_; }
    // Makes entry k findable unless an earlier entry has its name.
    void index(std::size_t k);
    // Puts c into the first free slot from its home on; returns the slot.
    std::size_t place(const Callee& c);
    // Doubles the slots (or makes the first ones), every name placed anew.
    void grow();
    // Empties a slot, moving later slots of its run back so that every
    // name stays reachable from its home slot.
    void erase_slot(std::size_t slot);
    // Clears the lengths of name's first byte when no entry's name has it.
    void drop_lengths(std::string_view name);
    // Room for the entries of a typical source from the first one on.
    static constexpr std::size_t FIRST_ENTRIES = 128;
    std::vector<Macro> entries_;
    std::size_t line_macros_ = 0;
    std::vector<Callee> slots_;
    std::size_t mask_ = 0;  // slots_.size() - 1
    std::size_t used_ = 0;  // slots that hold a name
    std::uint64_t lengths_[256] = {};  // bit (length % 64) per first byte
    unsigned char first_low_ = 0, first_high_ = 0;
    // Sets first_low_ and first_high_ from lengths_.
    void first_bytes();
    std::size_t hidden_ = 0;           // entries behind an earlier one of their name
    // Per entry, its slot, or HIDDEN when an earlier entry of its name hides it.
    static constexpr std::uint32_t HIDDEN = UINT32_MAX;
    std::vector<std::uint32_t> slot_of_;
    std::size_t room_ = MAX_DEFS;
};

}  // namespace mekro
