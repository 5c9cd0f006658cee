// Text lines: every text line goes one way, from the read block or from the
// reader's line buffer alike. It is scanned once by the expander, which
// expands its calls and cuts its remark; label groups run only on a line
// that holds a "%%"; leading blanks are skipped and an emptied line dropped
// in one place (Run::put_text).
#include "driver/run.hpp"

#include <bit>
#include <cstring>

#include "base/compiler.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

// A line of the read block ends before the block does, and READ_PAD bytes
// follow that end: the expander may read 64 bytes past the line.
static_assert(READ_PAD >= 64 && TextBuffer::SLACK >= COPY_SLACK && READ_PAD >= COPY_SLACK);

namespace {

// Where a line of the read block ends, and what it holds.
struct LineAt {
    const char* end;   // its line end, or the stop that keeps it from the block
    const char* next;  // where the next line begins
    std::size_t first; // its first byte that is no blank
    bool simple;       // nothing to expand, no string, no '%': at most a remark to cut
    std::size_t cut;   // where its remark begins, or its length, when simple
};

bool line_end(const char* p, const char* s, const char* end, LineAt& l) {
    // end is the first stop of the line at p, s its first byte that is no
    // blank: a line end, or the '\r' of a "\r\n".
    l.next = end + 1;
    if (*end == '\r' && end[1] == '\n')
        ++l.next;
    else if (*end != '\n')
        return false;
    l.end = end;
    l.first = static_cast<std::size_t>(s - p);
    return true;
}

// The first byte at or after p that is no blank (a line end closes the
// read block).
const char* skip_blanks(const char* p) {
    return detail::first_hit(p, [](auto x) { return detail::class_miss<bytes::BLANK>(x); });
}

// Whether a byte End stands in the bytes at r that the bits of in mark (a
// run from the lowest bit up; the 64 bytes from r may be read): a remark is
// the end of a simple line only when no remark end follows it. Most
// remarks are shorter than 32 bytes.
template <char End>
MEKRO_INLINE bool ends_in(const char* r, std::uint64_t in) {
    return ((in >> 32 == 0 ? byte_bits64<2>(r, End) : byte_bits64<4>(r, End)) & in) != 0;
}

// The helpers below read a line by its text stops Text: the line stops,
// the bytes that open strings and label groups, and the remark byte when
// remarks are cut (text_classes). A line is simple when no stop comes
// before its end or before its remark byte, and no byte End (the row's
// remark end: code follows it) stands in that remark.
template <ByteClass Text, char End>
bool long_line(const char* p, LineAt& l) {
    // A line of 64 bytes or more, or one that ends in "\r\n".
    const char* s = skip_blanks(p);
    const char* q = find_class_stop<Text>(s);
    const char* end = *q == '\n' ? q : find_line_stop(q);
    if (!line_end(p, s, end, l)) return false;
    l.cut = static_cast<std::size_t>(std::min(q, end) - p);
    l.simple = q >= end || in_class(*q, bytes::REMARK);
    if constexpr (End != lex::LINE_END)
        if (l.simple && q < end) l.simple = std::memchr(q, End, static_cast<std::size_t>(end - q)) == nullptr;
    return true;
}

template <ByteClass Text, char End>
MEKRO_INLINE bool short_line(const char* p, const Classes64& bits, LineAt& l) {
    // The line ends within the 64 bytes of bits.
    const unsigned n = static_cast<unsigned>(std::countr_zero(bits.stop));
    if (p[n] != '\n') return long_line<Text, End>(p, l);
    const std::uint64_t line = (std::uint64_t{1} << n) - 1;
    const std::uint64_t filled = ~bits.blank & line;
    l.end = p + n;
    l.next = p + n + 1;
    l.first = filled ? static_cast<std::size_t>(std::countr_zero(filled)) : n;
    const std::uint64_t text = bits.text & line;
    const std::size_t k = text ? static_cast<std::size_t>(std::countr_zero(text)) : n;
    l.cut = k;
    l.simple = k == n || in_class(p[k], bytes::REMARK);
    if constexpr (End != lex::LINE_END)
        if (l.simple && k != n) l.simple = !ends_in<End>(p + k + 1, line >> (k + 1));
    return true;
}

template <ByteClass Text>
Classes64 classify(const char* p) {
    return detail::classify64_of<Text & ~bytes::LINE_STOP>(p);
}

// The class bits of 64 bytes of the read block, sorted at a line's start
// and kept for the lines after it that end within them.
template <ByteClass Text>
class LineBits {
public:
    explicit LineBits(const char* p) : at_(p), bits_(classify<Text>(p)) {}

    // The bits of the 64 bytes from p on, good up to the first stop of p's
    // line (those after it may be 0); none for a line of 64 bytes or more.
    Classes64 from(const char* p) {
        const std::size_t sh = static_cast<std::size_t>(p - at_);
        if (sh < 64 && bits_.stop >> sh != 0) return {bits_.stop >> sh, bits_.text >> sh, bits_.blank >> sh};
        // A line of 64 bytes or more leaves the bits as they are.
        const std::uint64_t stop = class_bits64<bytes::LINE_STOP>(p);
        if (stop == 0) return {0, 0, 0};
        at_ = p;
        bits_ = {stop, class_bits64<Text & ~bytes::LINE_STOP>(p), class_bits64<bytes::BLANK>(p)};
        return bits_;
    }

private:
    const char* at_;
    Classes64 bits_;
};

template <ByteClass Text, char End>
bool line_at(const char* p, LineBits<Text>& bits64, LineAt& l) {
    // A line shorter than 64 bytes is read off the bits of the 64 bytes
    // from its start or from a line's before it; a longer one is scanned
    // by itself.
    const Classes64 bits = bits64.from(p);
    return bits.stop != 0 ? short_line<Text, End>(p, bits, l) : long_line<Text, End>(p, l);
}

// The text stops of a line by a row of the lexer, remarks cut or kept: the
// expander says what a simple line is.
constexpr ByteClass text_classes(bool constants, bool cut) { return Expander::simple_stops(constants, cut); }
static_assert(text_classes(false, true) == detail::text_stops<Remarks::cut> &&
              text_classes(false, false) == detail::text_stops<Remarks::keep>);

}  // namespace

template <Run::TextAt Where>
inline void Run::put_text(std::string_view text, std::size_t first) {
    // The one place where a text line loses its leading blanks (unless -s
    // keeps them) and where a line left empty is dropped. Neither expansion
    // nor label groups change the blanks before the first other byte; an
    // expansion may put blanks after them.
    std::size_t start = 0;
    if (remove_spaces_) {
        // Most texts have no blank at first.
        start = std::min(first, text.size());
        if (Where != TextAt::block && start < text.size() && in_class(text[start], bytes::BLANK))
            start = nextchar(text, start);
        if (start >= text.size()) return;
    }
    const std::size_t n = text.size() - start;
    if (Where == TextAt::block) {
        // The caller sees to it that no marks are asked for.
        out_.text_padded(text.data() + start, n, false, LINE_BREAK);
    } else if (Where == TextAt::string || marks_ || n > OUT_BLOCK / 2) {
        write_text(out_, marks_.get(), place(), text.data() + start, n, LINE_BREAK, bodies_at_);
    } else {
        out_.text_padded(text.data() + start, n, true, LINE_BREAK);
    }
}

void Run::block_lines() {
    // Lines are taken here straight from the read block, as many as follow
    // one another. These take the reader's way (readline into lbuf_) in the
    // loop of Run::run instead: a directive line, a continued line (any
    // backslash), a line with a control byte other than the '\r' of a
    // "\r\n" end, a line as long as the lexer's line limit or longer, and the line that the
    // block's end cuts.
    const char* p;
    const char* e;
    if (!reader_.window(p, e)) return;
    const LexRules& r = lexer_.rules();
    // Most blocks that begin at a directive's line, as after each directive
    // of a header, take no line: they are left at once.
    if (*p == r.directive) return;
    const bool constants = r.constants != Constants::none;
    constexpr char END = lex::LINE_END;
    // A remark that code may follow (xa's) is the end of a simple line only
    // where no code follows it.
    static_assert(lex_rules(Syntax::xa).constants != Constants::none);
    if (remove_remarks_ && r.remark_end == lex::STATEMENT)
        return block_lines_by<text_classes(true, true), lex::STATEMENT>(p, e);
    switch ((remove_remarks_ ? 1 : 0) | (constants ? 2 : 0)) {
    case 0: return block_lines_by<text_classes(false, false), END>(p, e);
    case 1: return block_lines_by<text_classes(false, true), END>(p, e);
    case 2: return block_lines_by<text_classes(true, false), END>(p, e);
    default: return block_lines_by<text_classes(true, true), END>(p, e);
    }
}

template <ByteClass Text, char End>
void Run::block_lines_by(const char* p, const char* e) {
    // Directives alone change these, and a directive ends the loop.
    const bool write = cond_.disable == 0;
    const bool copy = table_.defcount() == 0 && !marks_;

    // A line whose text before its first text stop is only words is copied
    // where no call may begin in it (there are no macros, or words_line
    // finds none), else it goes to the expander's word scan; any other line
    // goes to its whole scan.
    LineBits<Text> bits64(p);
    const std::size_t limit = lexer_.max_line();
    const char directive = lexer_.rules().directive;
    while (p < e) {
        LineAt l;
        if (!line_at<Text, End>(p, bits64, l)) break;
        const std::size_t len = static_cast<std::size_t>(l.end - p);
        if (l.next > e || len >= limit || (l.first < len && p[l.first] == directive)) break;
        ++positions_.line;
        if (l.first == len || !write) {
            // A blank line, or text in a disabled block: ignored.
        } else if (copy && l.simple) {
            put_text<TextAt::block>(std::string_view(p, l.cut), l.first);
        } else if (l.simple) {
            words_line(std::string_view(p, len), l.first, l.cut);
        } else {
            expand_line(std::string_view(p, len), l.first, true);
        }
        p = l.next;
    }
    reader_.consume(p);
}


void Run::put_as_read(std::string_view line, std::size_t first) { put_text<TextAt::string>(line, first); }

void Run::expand_line(std::string_view line, std::size_t first, bool padded) {
    put_result(line, expander_.expand(line, padded), first, padded);
}

MEKRO_INLINE void Run::words_line(std::string_view line, std::size_t first, std::size_t cut) {
    // A line without a byte that may begin a call is copied as it is,
    // unless line marks are written.
    const std::uint64_t f = expander_.firsts(line, first, cut);
    const std::size_t n = cut - first;
    if (f == 0 && !marks_ && (n <= 64 || !expander_.may_call(line.substr(first + 64, n - 64))))
        put_text<TextAt::block>(line.substr(0, cut), first);
    else
        expand_words_line(line, first, cut, f);
}

MEKRO_FLATTEN void Run::expand_words_line(std::string_view line, std::size_t first, std::size_t cut, std::uint64_t f) {
    put_result(line, expander_.expand_words(line, first, cut, f), first, true);
}

void Run::expand_read_line(std::string_view line, std::size_t first) {
    put_read_result(line, expander_.expand(line), first);
}

void Run::put_read_result(std::string_view line, const Expander::Result& r, std::size_t first) {
    // Only a line of the reader's way can hold a call that put loop
    // directives in (--ext): the block's way is not taken while a macro
    // holds them. Its lines are read as source lines, at this line's number.
    if (r.changed && expander_.lines()) [[unlikely]] {
        expander_.clear_lines();
        loops_.play_text(expander_.text(), positions_.line);
        return;
    }
    put_result(line, r, first, false);
}

void Run::put_result(std::string_view line, const Expander::Result& r, std::size_t first, bool padded) {
    std::string_view text = line.substr(0, r.cut);
    if (r.changed) text = expander_.text();
    if (r.percent) text = labels_.process(text);
    // A text that is not the line's own lies in a buffer.
    if (text.data() != line.data())
        put_text<TextAt::buffer>(text, first);
    else if (padded && !marks_)
        put_text<TextAt::block>(text, first);
    else
        put_text<TextAt::string>(text, first);
}

}  // namespace mekro
