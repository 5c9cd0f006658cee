/*
 * Runs the loop directives and plays the text of multi-line macros. A header is parsed first, then
 * the body is read up to its closing line, and start hands both to the reader as a Copies object,
 * which yields the lines one at a time. Text from play_text takes the same way as a single copy
 * without a name. While it plays, Copies changes the macro table that the lines are expanded with,
 * and puts the old definitions back when its last copy is done.
 */
#include "driver/loops.hpp"

#include <memory>

#include "base/decimal.hpp"
#include "macro/define.hpp"
#include "scan/items.hpp"
#include "scan/marks.hpp"
#include "scan/scan.hpp"

namespace mekro {

bool read_count(std::string_view s, unsigned long& count) {
    std::size_t i = nextchar(s, 0);
    unsigned base = 10;
    if (at(s, i) == lex::HEX) base = 16;
    if (at(s, i) == lex::BINARY) base = 2;
    // Only a base sign is stepped over: "$10" is read from the 1 and gives 1 * 16 + 0 = 16.
    if (base != 10) ++i;
    const std::size_t first = i;
    unsigned long v = 0;
    for (; i < s.size(); ++i) {
        const unsigned d = digit_value(s[i]);
        if (d >= base) break;
        v = v * base + d;
        // Tested at each digit, so v is at most 65535 before the next step and v * base + d cannot
        // overflow, however long the number is.
        if (v > MAX_COUNT) return false;
    }
    count = v;
    // A base sign without a digit leaves i at first and is refused. The count has been written by
    // then, so callers must go by the result.
    return i > first && ends_operands(s, i);
}

namespace {

// These four tables are indexed by Kind and must keep its order, rept and then for_.
constexpr std::string_view unclosed[] = {"rept without endrept", "for without endfor"};
constexpr std::string_view stray[] = {"endrept without rept", "endfor without for"};
constexpr std::string_view keyword[] = {"rept", "for"};
constexpr std::string_view opened[] = {"#rept opened here has no #endrept in its file",
                                       "#for opened here has no #endfor in its file"};

// A loop's copies as the reader plays them, or a macro's lines played
// once. NAME, when there is one, is defined anew at the start of each
// copy, and what it meant before is put back after the last one.
class Copies : public LinePlayer {
public:
    // count copies; NAME's value in each is its item, or without items its
    // index from 0.
    Copies(MacroTable& table, Reporter& rep, Loops::Body body, std::string name, std::size_t count,
           std::vector<std::string> items, std::shared_ptr<const MacroOrigin> origin)
        : table_(table), rep_(rep), body_(std::move(body)), name_(std::move(name)), count_(count),
          items_(std::move(items)), origin_(std::move(origin)) {
        if (name_.empty()) return;
        // The name may stand in the table more than once, so the search is repeated until it finds
        // none. Each entry is copied before remove takes it out.
        for (std::size_t k; (k = table_.search_def(name_)) != NO_MATCH;) {
            saved_.push_back(table_[k]);
            table_.remove(k);
        }
    }

    // With two lines and two copies, at_ runs 0, 1, then wraps to 0 as copy_ becomes 1, and after
    // two more lines copy_ is 2 and the play ends. This needs a body of at least one line, which
    // start sees to. After a false it must not be called again: restore would then remove a
    // definition it has just put back.
    bool next(std::string& out, long long& line) override {
        // The wrap waits for the call after a copy's last line, so NAME keeps its value while that
        // line is processed.
        if (at_ == body_.lines.size()) {
            at_ = 0;
            ++copy_;
        }
        if (copy_ == count_) {
            restore();
            return false;
        }
        if (at_ == 0) define();
        // The last copy takes the lines, which no copy reads again.
        if (copy_ + 1 == count_)
            out = std::move(body_.lines[at_]);
        else
            out = body_.lines[at_];
        line = body_.numbers[at_];
        ++at_;
        return true;
    }

private:
    void remove_name() {
        const std::size_t k = table_.search_def(name_);
        if (k != NO_MATCH) table_.remove(k);
    }
    void define() {
        if (name_.empty()) return;
        // The previous copy's entry goes first, which frees its place before the table is tested
        // for being full. The body may also have removed the name itself, and then there is
        // nothing to remove.
        remove_name();
        if (table_.full()) {
            rep_.error("too many defines");
            return;
        }
        std::string body;
        if (items_.empty())
            append_decimal(body, static_cast<long long>(copy_));
        else
            encode_body(items_[copy_], {}, body);
        table_.append(name_, std::move(body), 0, {}, origin_);
    }
    void restore() {
        if (name_.empty()) return;
        remove_name();
        for (Macro& m : saved_)
            table_.append(std::move(m.name), std::move(m.body), m.parcount, std::move(m.args), std::move(m.origin));
        saved_.clear();
    }

    MacroTable& table_;
    Reporter& rep_;
    Loops::Body body_;
    std::string name_;
    std::size_t count_;
    std::vector<std::string> items_;
    std::shared_ptr<const MacroOrigin> origin_;
    // What NAME meant before the loop, from the constructor until restore.
    std::vector<Macro> saved_;
    // The copy being played and the next line in it; at_ equals the number of lines just after a
    // copy's last line.
    std::size_t copy_ = 0, at_ = 0;
};

}  // namespace

void Loops::play_text(std::string_view text, long long line) {
    // A macro whose loops call it again would stack its lines without end.
    check_depth();
    Body body;
    for (std::size_t from = 0;;) {
        // Text that ends in a line break gives an empty last line, and empty text gives one empty
        // line, so this body has at least one line.
        const std::size_t e = std::min(text.find(LINE_BREAK, from), text.size());
        body.lines.emplace_back(text.substr(from, e - from));
        body.numbers.push_back(line);
        if (e == text.size()) break;
        from = e + 1;
    }
    Header once;
    once.count = 1;
    start(std::move(body), std::move(once));
}

// Lines are collected, not run: an inner loop stays in the body as text and becomes a loop when a
// copy is played. The stack of open kinds tells an inner end from the one that closes this loop.
bool Loops::read_body(Kind k, Body* body) {
    // Where the loop opened, for the note of a loop left open.
    const std::string file(rep_.notes() ? rep_.current_name() : std::string_view());
    const long long line = pos_.line;
    std::vector<Kind> open{k};
    int blocks = 0;        // conditional blocks opened in the body
    bool crossed = false;  // a branch or an end of a block opened outside
    // A line read at another depth comes from another file, and a loop must end in the file it
    // began in.
    const std::size_t depth = reader_.depth();
    while (reader_.readline(lbuf_) != -1 && reader_.depth() == depth) {
        const Mark m = mark_of(lbuf_);
        if (m == Mark::open_rept || m == Mark::open_for) open.push_back(m == Mark::open_rept ? Kind::rept : Kind::for_);
        if (m == Mark::end_rept || m == Mark::end_for) {
            const Kind e = m == Mark::end_rept ? Kind::rept : Kind::for_;
            if (e != open.back()) {
                // Left out of the body.
                stray_end(e);
                continue;
            }
            open.pop_back();
            if (open.empty()) {
                // A body skipped in disabled text is not looked at.
                if (!body) return true;
                // Steps over the directive's first character and any blanks after it, then over
                // its word. Text after that is reported, but the body is still taken.
                const std::size_t after = word_end(lbuf_, nextchar(lbuf_, nextchar(lbuf_, 0) + 1));
                if (!ends_operands(lbuf_, after))
                    rep_.error("syntax", [&] {
                        rep_.note(expected("the end of the line after #end" + std::string(keyword[static_cast<int>(k)]),
                                           lbuf_, nextchar(lbuf_, after)));
                    });
                if (!crossed && blocks == 0) return true;
                rep_.error("if block across loop end");
                return false;
            }
        }
        if (m == Mark::if_open) ++blocks;
        // This has to come before the count goes down: the end of a block opened in the body still
        // sees blocks at 1 and does not count as crossing.
        if ((m == Mark::if_branch || m == Mark::if_end) && blocks == 0) crossed = true;
        if (m == Mark::if_end && blocks > 0) --blocks;
        if (body) {
            body->lines.push_back(lbuf_);
            body->numbers.push_back(pos_.line);
        }
    }
    rep_.error(unclosed[static_cast<int>(k)], [&] {
        // The input has moved on by now, so the note uses the file and line saved at the start.
        rep_.note_at(file, line, std::string(opened[static_cast<int>(k)]));
    });
    return false;
}

void Loops::stray_end(Kind k) { rep_.error(stray[static_cast<int>(k)]); }

void Loops::check_depth() {
    // Played macro text counts along with the loops: with 16 playing, a 17th is refused.
    if (reader_.playing() >= MAX_LOOP_DEPTH) rep_.fatal("too deep loop");
}

// Returning before Copies is made also leaves NAME's old definitions in place, as its constructor
// takes them out.
void Loops::start(Body body, Header h) {
    // Copies of an empty body leave nothing behind: none is played.
    if (body.lines.empty() || h.count == 0) return;
    reader_.play(std::make_unique<Copies>(table_, rep_, std::move(body), std::move(h.name), h.count, std::move(h.items),
                                          std::move(h.origin)));
}

namespace {

// NAME after a loop's header: a word, and then at most a remark; empty
// when there is none (reported).
std::string loop_name(std::string_view s, std::size_t from, Reporter& rep) {
    const std::size_t a = nextchar(s, from), e = word_end(s, a);
    if (e == a || !ends_operands(s, e)) {
        rep.error("syntax", [&] {
            rep.note(e == a ? expected("a name after the count's \",\"", s, a)
                            : expected("the end of the line after the name", s, nextchar(s, e)));
        });
        return {};
    }
    return std::string(s.substr(a, e - a));
}

}  // namespace

std::optional<Loops::Header> Loops::rept_header(std::string& line, std::size_t pos) {
    const std::size_t q = nextchar(line, pos), e = item_end(line, q, lexer_, true);
    const bool named = at(line, e) == ',';
    // Only the count is copied out and expanded, so a NAME that is already a macro is not replaced
    // by its value. Without a comma the rest goes along with its remark, which read_count accepts.
    std::string count_text = named ? line.substr(q, e - q) : line.substr(q);
    expander_.process_line(count_text, 0);
    unsigned long count = 0;
    if (nextchar(count_text, 0) >= count_text.size()) {
        rep_.error("missing argument");
        return std::nullopt;
    }
    if (!read_count(count_text, count)) {
        rep_.error("bad count");
        return std::nullopt;
    }
    Header h;
    h.count = count;
    // An empty name after a comma has been reported by loop_name.
    if (named && (h.name = loop_name(line, e + 1, rep_)).empty()) return std::nullopt;
    return h;
}

std::optional<Loops::Header> Loops::for_header(std::string& line, std::size_t pos) {
    const std::size_t a = nextchar(line, pos), e = word_end(line, a);
    if (a >= line.size()) {
        rep_.error("missing argument");
        return std::nullopt;
    }
    const std::size_t in = e == a ? NO_MATCH : match(line, nextchar(line, e), "in");
    if (in == NO_MATCH) {
        rep_.error("syntax", [&] {
            rep_.note(e == a ? expected("a name", line, a) : expected("\"in\" after the name", line, nextchar(line, e)));
        });
        return std::nullopt;
    }
    std::string list = line.substr(in);
    // The list is expanded before it is split, so one macro can supply several items, while NAME
    // is taken from the line as written.
    expander_.process_line(list, 0);
    Header h;
    h.name = line.substr(a, e - a);
    h.items = split_items(list, lexer_);
    h.count = h.items.size();
    return h;
}

void Loops::run(Kind k, std::optional<Header> h) {
    // A header that failed still has its body read, and dropped.
    if (h && rep_.notes())
        h->origin = std::make_shared<MacroOrigin>(MacroOrigin{std::string(rep_.current_name()), pos_.line, {}});
    Body body;
    // read_body must stand first in this test: without it a bad header would leave the body to be
    // run as plain source, up to a stray end.
    if (!read_body(k, &body) || !h) return;
    start(std::move(body), std::move(*h));
}

void Loops::rept(std::string& line, std::size_t pos) {
    check_depth();
    run(Kind::rept, rept_header(line, pos));
}

void Loops::for_(std::string& line, std::size_t pos) {
    check_depth();
    run(Kind::for_, for_header(line, pos));
}

// Without a body to fill, neither text after the closing line nor blocks that cross it are
// reported.
void Loops::skip_rept(std::string&, std::size_t) { read_body(Kind::rept, nullptr); }
void Loops::skip_for(std::string&, std::size_t) { read_body(Kind::for_, nullptr); }

}  // namespace mekro
