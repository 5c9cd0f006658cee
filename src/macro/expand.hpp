// Macro expansion of one line: a single pass from left to right that puts
// the bodies of the macros called in the line in their place and cuts off a
// ";" remark. Inserted text is never scanned again.
#pragma once

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/compiler.hpp"
#include "base/error.hpp"
#include "base/text_buffer.hpp"
#include "macro/table.hpp"
#include "scan/fastscan.hpp"
#include "scan/lexer.hpp"

namespace mekro {

inline constexpr std::size_t MAX_EXPANDED = std::size_t{1} << 24;

class Expander {
public:
    // lexer: the rules the lines are read by (it may change until the first
    // line is).
    Expander(const MacroTable& table, Reporter& rep, const bool& remove_remarks, const Lexer& lexer = MEKRO_LEXER)
        : table_(table), rep_(rep), remove_remarks_(remove_remarks), lexer_(lexer) {}

    // What expand found in a text.
    struct Result {
        std::size_t cut;  // where the remark begins, or the text's length
        bool changed;     // a call was expanded: the new text is in text()
        bool percent;     // a '%' stands before cut, or in the new text
    };
    // After a changed text: a call put loop directives in it (--ext), and
    // its lines are to be read again as source lines, until cleared.
    bool lines() const { return lines_; }
    void clear_lines() { lines_ = false; }
    // Scans s once from left to right: every call is expanded and a remark
    // is cut. Unchanged, the text is s[0, cut) and nothing is written;
    // changed, the whole new text is in text(). padded: the 64 bytes after
    // s may be read (they are never used), and the byte after s is no '('
    // (a line of the read block ends in a line end); else s is scanned in a
    // copy.
    Result expand(std::string_view s, bool padded = false);
    // The same for a line s of the read block (or a text with the same room
    // after it) whose bytes [first, cut) hold no remark byte, quote,
    // backslash, '%' or control byte, and whose remark or end begins at cut:
    // there only its words matter, and nothing else is looked for (a '%'
    // there would only go untold in Result::percent). A call whose
    // arguments reach past cut sends the rest of the line through the whole
    // scan.
    Result expand_words(std::string_view s, std::size_t first, std::size_t cut) {
        return expand_words(s, first, cut, firsts(s, first, cut));
    }
    // The bytes of such a line's s[first, cut), up to 64 of them, that may
    // begin a call: those between the least and the greatest first byte of
    // the macros' names (bit k for s[first + k]). Where none of s[first,
    // cut) may, expand_words leaves it as it is.
    std::uint64_t firsts(std::string_view s, std::size_t first, std::size_t cut) const {
        const std::size_t len = std::min<std::size_t>(cut - first, 64);
        const std::uint64_t valid = len == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << len) - 1;
        return window_firsts(s.data() + first, len, valid);
    }
    // Whether a byte of s may begin a call, as firsts tells, where fifteen
    // bytes after s may be read.
    bool may_call(std::string_view s) const {
        return find_range_padded(s.data(), s.size(), table_.first_low(), table_.first_high()) != s.size();
    }
    // expand_words where firsts gave f.
    Result expand_words(std::string_view s, std::size_t first, std::size_t cut, std::uint64_t f);
    // What makes a line simple, so that expand_words may take it: its first
    // byte of these classes, if it has one, is the remark byte (when
    // remarks are cut). They are the control bytes and the backslash, a
    // '"' and a '%', the apostrophe where the row reads constants, and the
    // remark byte.
    static constexpr ByteClass simple_stops(bool constants, bool cut) {
        return bytes::TEXT_STOP | (cut ? bytes::REMARK : 0) | (constants ? bytes::APOSTROPHE : 0);
    }
    std::string_view text() const { return out_.view(); }
    // The rules the lines are read by.
    const Lexer& lexer() const { return lexer_; }

    // Expands line[from..] in place; the text before from is left alone.
    // True when a call put loop directives in (see lines()).
    bool process_line(std::string& line, std::size_t from = 0);

    // Where the body of a call stands in text(): [begin, end), and the
    // entry called.
    struct Span {
        std::size_t begin, end;
        int index;
    };
    // With --notes: each call expanded is appended to spans, which its
    // owner empties before the text it wants them for.
    void trace(std::vector<Span>* spans) { spans_ = spans; }

private:
    // A copy of s in in_, with the room after it that expand asks for.
    std::string_view padded_copy(std::string_view s);
    // For a copy of a text that expand_words may take: where its remark
    // begins, or its length; NO_MATCH for any other. A '%' does not keep it
    // from the word scan, which tells of none (Result::percent).
    std::size_t words_cut(std::string_view s) const;
    // The state of one scan of a text.
    struct Scan {
        std::string_view s;
        Result r;
        std::size_t i = 0;       // the position
        std::size_t copied = 0;  // s[copied, i) still has to go to out_ once changed
        bool escaped = false;    // a backslash stands before i: it protects the byte at i
        bool in_string = false;  // i lies inside a string
        bool words = false;      // there are macros: words are looked up
        bool done = false;       // a remark was cut or a call abandoned
    };
    // Scans sc.s from sc.i on; finish then puts what is left in out_.
    MEKRO_COLD void scan(Scan& sc);
    // The same by the lexer's row, when it is not mekro's.
    MEKRO_COLD void scan_by_rules(Scan& sc);
    Result finish(Scan& sc);
    void step(Scan& sc);
    void step_by_rules(Scan& sc, LexState& st);
    template <ByteClass Stops>
    void plain_run(Scan& sc);
    // first_firsts: where Firsts, the first window's first_bytes.
    template <ByteClass Stops, bool Firsts>
    void window_run(Scan& sc, std::size_t end, std::uint64_t first_firsts = 0);
    // Class bits of 64 bytes: bit k for byte k.
    struct Bits64 {
        std::uint64_t stop, percent, name;
    };
    // The bits of p[0, 16 * Groups) within valid; names only when words.
    template <ByteClass Stops, unsigned Groups>
    static Bits64 classify(const char* p, std::uint64_t valid, bool words);
    template <unsigned Groups>
    static std::uint64_t names(const char* p, std::uint64_t valid);
    // The bytes of p[0, 16 * Groups) within valid that lie between the
    // least and the greatest first byte of the macros' names.
    template <unsigned Groups>
    std::uint64_t first_bytes(const char* p, std::uint64_t valid) const {
        return range_bits64<Groups>(p, table_.first_low(), table_.first_high()) & valid;
    }
    // Those of a window of len bytes, in as few groups as it takes.
    std::uint64_t window_firsts(const char* p, std::size_t len, std::uint64_t valid) const {
        return len <= 16 ? first_bytes<1>(p, valid) : len <= 32 ? first_bytes<2>(p, valid) : first_bytes<4>(p, valid);
    }
    bool words(Scan& sc, std::size_t base, std::uint64_t name, std::uint64_t firsts);
    MEKRO_COLD bool run_on(Scan& sc, std::size_t w);
    // Expands the call at word [w, e), if it is one; true when it was.
    bool lookup(Scan& sc, std::size_t w, std::size_t e);
    void call(Scan& sc, const MacroTable::Callee& c, std::size_t w, std::size_t e);

    static constexpr std::size_t ABANDONED = static_cast<std::size_t>(-1);
    // Appends the expansion of the call of c, whose name ends at name_end
    // in s, and returns the position after the call, or ABANDONED.
    std::size_t expand_call(const MacroTable::Callee& c, std::string_view s, std::size_t name_end);
    // The parcount arguments of a call from p on into args_; the position
    // after them (at the closing parenthesis), or ABANDONED.
    std::size_t arguments(const MacroTable::Callee& c, std::string_view s, std::size_t p);
    MEKRO_COLD std::size_t arguments_by_rules(const MacroTable::Callee& c, std::string_view s, std::size_t p);
    template <class State>
    std::size_t arguments(const MacroTable::Callee& c, std::string_view s, std::size_t p, State& q);
    static bool open(bool q) { return q; }
    static bool open(const LexState& q) { return Lexer::inside(q); }
    // The byte around an argument that its quotes are dropped of.
    static constexpr char quote_of(bool) { return MEKRO_RULES.quote; }
    char quote_of(const LexState&) const { return lexer_.rules().quote; }
    // Where the argument that begins at p ends, in the quote state q of
    // the argument list: mekro's rule, where every '"' toggles q, or the
    // lexer's row.
    std::size_t argument_end(std::string_view s, std::size_t p, bool& q) const;
    std::size_t argument_end(std::string_view s, std::size_t p, LexState& q) const;
    // A call of a macro whose args say more than its parameter count (the
    // extended language): its arguments bound by bind, then its body.
    MEKRO_COLD std::size_t special_call(const MacroTable::Callee& c, std::string_view s, std::size_t name_end);
    // The arguments of a call of m from its "(" at p on into args_, with
    // defaults for those left out, the rest of them for a "..." and their
    // number; the position of the closing parenthesis, or ABANDONED. "()"
    // gives no argument.
    std::size_t bind(const Macro& m, std::string_view s, std::size_t p);
    template <class State>
    std::size_t bind(const Macro& m, std::string_view s, std::size_t p, State& q);
    // Where the rest of a call's arguments that begins at p ends: at the
    // first ")" outside strings and outside parentheses opened in it.
    template <class State>
    std::size_t rest_end(std::string_view s, std::size_t p, State& q) const;
    // Moves q past c; true when c lies outside strings.
    bool free_byte(bool& q, char c) const;
    bool free_byte(LexState& q, char c) const;
    // The arguments a call gives: one for each named parameter up to n,
    // and the rest for a "...", when there are any.
    struct Given {
        std::optional<std::string_view> arg[MAX_PARAMS];
        std::size_t n = 0;
    };
    // Reads them from the "(" at p; the position of the closing
    // parenthesis, or ABANDONED.
    template <class State>
    std::size_t read_given(const Macro& m, std::string_view s, std::size_t p, State& q, Given& g);
    // Binds them into args_ with the defaults and the rest's number; false
    // when a parameter without a default has no argument.
    bool put_given(const Macro& m, const Given& g);
    // The argument that begins at or after from (blanks skipped), as
    // arguments() takes it: [start, end) into given, its end returned.
    template <class State>
    std::size_t one_argument(std::string_view s, std::size_t from, State& q, std::string_view& given);
    // The arguments of the call whose '(' is at open, as the call reads
    // them, q its quote state at first.
    template <class State>
    int count_arguments(std::string_view s, std::size_t open, State q) const;
    // The same by the lexer's row, from outside a string.
    int count_arguments(std::string_view s, std::size_t open) const;
    // The notes of a call with too few or too many arguments, whose '(' is
    // at open; of a call whose arguments run to the end at p; and where m
    // was defined.
    void count_notes(const MacroTable::Callee& c, std::string_view s, std::size_t open);
    void unclosed_note(const MacroTable::Callee& c, std::string_view s, std::size_t p);
    void defined_note(const Macro& m);
    // The notes of a call of m, a macro with defaults or "...", that
    // gives too few or too many arguments.
    void given_notes(const Macro& m, int given);
    // The call of entry index whose body went into out_ from begin on.
    MEKRO_COLD void traced(std::size_t begin, int index);
    // Appends the body of m with args_ in place of its parameters.
    void put_body(const Macro& m);
    // A text that expansion makes longer than MAX_EXPANDED, counted from
    // its start and with the rest of its line, is taken as the heap running
    // out: macros defined from macros can grow a few short lines into
    // gigabytes. The text only grows, so it is checked after each piece.
    void check_size() const {
        if (out_.size() > MAX_EXPANDED) throw std::bad_alloc();
    }

    const MacroTable& table_;
    Reporter& rep_;
    const bool& remove_remarks_;
    const Lexer& lexer_;
    TextBuffer in_;   // a copy of a text that has no room after it
    TextBuffer out_;
    std::string_view args_[MAX_PARAMS];
    TextBuffer bound_;  // the arguments of a special call, with room after them
    std::vector<Span>* spans_ = nullptr;
    bool lines_ = false;  // see lines()
};

}  // namespace mekro
