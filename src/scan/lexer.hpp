// Reading a text line by the rules of one row of rules.hpp: which bytes
// lie in strings and constants, which a backslash protects, where the
// remark begins and whether a line ending in a backslash joins the next.
// Every unit that looks at a line's strings asks here; a block scan takes
// its stops from stop_classes.
#pragma once

#include <cstddef>
#include <string_view>

#include "scan/bytes.hpp"
#include "scan/rules.hpp"

namespace mekro {

// Where a scan of a line stands: outside strings, or in one.
struct LexState {
    char close = 0;        // the byte that ends the string or constant the scan is in; 0: outside
    bool escaped = false;  // a backslash protects the next byte
    bool one = false;      // the next byte is a one-byte constant
};

// The byte classes where a block scan inside a string or constant has to
// stop and ask the lexer: the bytes that close one, and a backslash where
// it protects anything.
constexpr ByteClass string_stop_classes(const LexRules& r) {
    ByteClass k = bytes::QUOTE;
    if (r.escapes != Escapes::none) k |= bytes::BACKSLASH;
    if (r.constants != Constants::none) k |= bytes::APOSTROPHE;
    return k;
}

// The byte classes where a block scan of a line has to stop and ask the
// lexer: the remark byte, and those of a string, which the bytes that open
// strings and constants are.
constexpr ByteClass stop_classes(const LexRules& r) { return string_stop_classes(r) | bytes::REMARK; }

// The classes of string_stop_classes under any row.
constexpr ByteClass any_string_stop_classes() {
    ByteClass k = 0;
    for (const LexRules& r : lex_rows) k |= string_stop_classes(r);
    return k;
}

class Lexer {
public:
    constexpr Lexer() : r_(&MEKRO_RULES) {}
    constexpr explicit Lexer(const LexRules& r) : r_(&r) {}

    constexpr const LexRules& rules() const { return *r_; }
    constexpr bool own_rules() const { return r_->own_rules; }
    constexpr std::size_t max_line() const { return r_->max_line; }
    constexpr ByteClass stops() const { return stop_classes(*r_); }

    // Moves st past the byte c; true when c is free: it lies outside
    // strings and constants and no backslash protects it. The byte that
    // opens a string is free, the one that closes it is not.
    constexpr bool step(LexState& st, char c) const {
        const LexRules& r = *r_;
        if (st.escaped) {
            st.escaped = r.escapes == Escapes::chained && c == r.backslash;
            return false;
        }
        if (st.one) {
            st.one = false;
            return false;
        }
        if (st.close != 0) {
            if (c == st.close)
                st.close = 0;
            else if (c == r.backslash && r.escapes != Escapes::none)
                st.escaped = true;
            return false;
        }
        if (c == r.quote) {
            st.close = c;
        } else if (c == r.apostrophe && r.constants == Constants::closed) {
            st.close = c;
        } else if (c == r.apostrophe && r.constants == Constants::one_byte) {
            st.one = true;
        } else if (c == r.backslash && r.escapes == Escapes::chained) {
            st.escaped = true;
        }
        return true;
    }

    // True while st lies in a string or constant, or a backslash protects
    // the next byte.
    static constexpr bool inside(const LexState& st) { return st.close != 0 || st.escaped || st.one; }

    // Where the remark of s begins, read from st on; npos when s has none.
    constexpr std::size_t remark_at(std::string_view s, LexState st = {}) const {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (step(st, s[i]) && s[i] == r_->remark) return i;
        return std::string_view::npos;
    }

    // Where the remark that begins at at in s ends: at the row's remark end
    // outside the remark's own strings, or at the end of s.
    constexpr std::size_t remark_end(std::string_view s, std::size_t at) const {
        // Most remarks hold no such byte at all.
        if (r_->remark_end == lex::LINE_END || s.find(r_->remark_end, at + 1) == std::string_view::npos) return s.size();
        bool in_string = false;
        for (std::size_t i = at + 1; i < s.size(); ++i) {
            if (s[i] == r_->quote)
                in_string = !in_string;
            else if (s[i] == r_->remark_end && !in_string)
                return i;
        }
        return s.size();
    }

    // Whether a line whose text so far is so_far, and whose physical line
    // ends in a backslash, goes on in the next line: not where the
    // backslash ends a remark (unless the row joins those too), nor where it
    // is the byte of a one-byte constant.
    constexpr bool joins(std::string_view so_far) const {
        if (r_->remark_joins) return true;
        LexState st;
        for (char c : so_far)
            if (step(st, c) && c == r_->remark) return false;
        return !st.one;
    }

    // True for mekro's own row, which the fast paths of the line path read
    // built in.
    constexpr bool mekro() const { return r_ == &MEKRO_RULES; }

private:
    const LexRules* r_;
};

inline constexpr Lexer MEKRO_LEXER{};

}  // namespace mekro
