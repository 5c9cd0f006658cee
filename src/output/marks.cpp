#include "output/marks.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/decimal.hpp"
#include "scan/cursor.hpp"
#include "scan/fastscan.hpp"
#include "scan/rules.hpp"
#include "scan/scan.hpp"

namespace mekro {

namespace {
// A byte that would end the mark's line: a name can hold one only when the
// command line gave it.
bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// name between double quotes, escaped as the C preprocessor escapes it: '"'
// and '\' after a backslash, a control byte as a backslash and three octal
// digits.
std::string c_quoted(std::string_view name) {
    std::string t(1, C_RULES.quote);
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) {
            t += {C_RULES.backslash, static_cast<char>('0' + (u >> 6)), static_cast<char>('0' + (u >> 3 & 7)),
                  static_cast<char>('0' + (u & 7))};
            continue;
        }
        if (c == C_RULES.quote || c == C_RULES.backslash) t += C_RULES.backslash;
        t += c;
    }
    return t += C_RULES.quote;
}

// The byte that the escape at c.p stands for: up to three octal digits, or
// the byte after the backslash. c.p is left at its last byte.
char escaped(Cursor& c) {
    int v = 0, k = 0;
    for (; k < 3 && c.p + 1 < c.s.size(); ++k) {
        const unsigned d = digit_value(c.s[c.p + 1]);
        if (d >= 8) break;
        v = v * 8 + static_cast<int>(d);
        ++c.p;
    }
    return k > 0 ? static_cast<char>(v) : c.s[++c.p];
}

// The rest of a name that c_quoted wrote, after its opening quote; c.p is
// left after the closing one.
bool read_c_quoted(Cursor& c, std::string& name) {
    name.clear();
    for (; c.p < c.s.size(); ++c.p) {
        char ch = c.s[c.p];
        if (ch == C_RULES.quote) return ++c.p, true;
        if (ch == C_RULES.backslash && c.p + 1 < c.s.size()) ch = escaped(c);
        name += ch;
    }
    return false;
}

// One name of a pedigree, up to the next ',' or the end: quoted when it
// opens with '"' and a ',' or the end follows its closing quote, otherwise
// as it stands. c.p is left at that ',' or the end.
void read_pedigree_name(Cursor& c, std::string& name) {
    Cursor q = c;
    if (q.word("\"") && read_c_quoted(q, name) && (q.at_end() || q.s[q.p] == ',')) {
        c = q;
        return;
    }
    const std::size_t e = std::min(c.s.find(',', c.p), c.s.size());
    name.assign(c.s.substr(c.p, e - c.p));
    c.p = e;
}

// name as a pedigree holds it: as it is when it reads back so.
std::string pedigree_name(const std::string& name) {
    std::string back;
    Cursor c{name};
    read_pedigree_name(c, back);
    if (back == name && std::none_of(name.begin(), name.end(), is_line_end)) return name;
    return c_quoted(name);
}
}  // namespace

const std::string& DotLines::pedigree(const Place& at) {
    if (!made_ || pedigree_version_ != at.chain_version) {
        pedigree_.clear();
        for (auto it = at.chain.rbegin(); it != at.chain.rend(); ++it) {
            pedigree_ += ',';
            pedigree_ += pedigree_name(*it);
        }
        pedigree_version_ = at.chain_version;
        made_ = true;
    }
    return pedigree_;
}

void DotLines::text_line(OutputBlock& out, const Place& at) {
    static constexpr char head[] = "\t.line ";
    char* o = out.reserve(sizeof head + DECIMAL_ROOM);
    std::memcpy(o, head, sizeof head - 1);
    out.done(put_decimal(o + sizeof head - 1, at.line));
    out.line(pedigree(at).data(), pedigree(at).size());
}

namespace {
// One mark: head, the number n, tail and a line end.
void put_mark(OutputBlock& out, std::string_view head, long long n, std::string_view tail) {
    out.put(head.data(), head.size());
    out.done(put_decimal(out.reserve(DECIMAL_ROOM), n));
    out.line(tail.data(), tail.size());
}
}  // namespace

void Ca65Lines::follow(const Place& at) {
    if (followed_ && chain_version_ == at.chain_version) return;
    std::size_t kept = 0;
    while (kept < open_.size() && kept < at.chain.size() && open_[kept].file == at.chain[kept]) ++kept;
    open_.resize(kept);
    for (std::size_t k = kept; k < at.chain.size(); ++k) {
        std::string name = at.chain[k];
        for (char& c : name)
            if (c == '"' || is_line_end(c)) c = '_';
        std::string head = ".dbg line, \"" + name + "\", ";
        open_.push_back({at.chain[k], std::move(name), std::move(head), false});
    }
    chain_version_ = at.chain_version;
    followed_ = true;
}

// ".dbg file, "NAME", SIZE, MTIME": the size and time go into ld65's debug
// file, 0 when they cannot be known.
void Ca65Lines::declare(OutputBlock& out, const Open& f) {
    const FileStat st = fs_.stat(f.file);
    mark_ = ".dbg file, \"";
    mark_ += f.name;
    mark_ += "\", ";
    append_decimal(mark_, st.valid ? static_cast<long long>(st.size) : 0);
    mark_ += ", ";
    append_decimal(mark_, st.valid ? st.mtime : 0);
    out.line(mark_.data(), mark_.size());
}

void Ca65Lines::text_line(OutputBlock& out, const Place& at) {
    follow(at);
    Open& f = open_.back();
    if (!f.declared) declare(out, f);
    f.declared = true;
    put_mark(out, f.head, at.line, "");
}

void CppLines::text_line(OutputBlock& out, const Place& at) {
    put_mark(out, "# ", at.line, tail_.of(at, [](const std::string& file) { return ' ' + c_quoted(file); }));
}

void CommentLines::text_line(OutputBlock& out, const Place& at) {
    put_mark(out, "; line ", at.line, tail_.of(at, [](const std::string& file) {
        std::string t = " \"" + file + '"';
        std::replace_if(t.begin(), t.end(), is_line_end, '_');
        return t;
    }));
}

void write_body_mark(OutputBlock& out, const BodyPlace& body) {
    // xa ends a remark at a ':', and reads what follows: a ':' of the name
    // is escaped too.
    std::string t = "; in expansion of " + body.macro + ", body line ";
    for (char c : c_quoted(body.file)) {
        if (c == lex::STATEMENT)
            t += "\\072";
        else
            t += c;
    }
    t += ", ";
    append_decimal(t, body.line);
    out.line(t.data(), t.size());
}

bool read_body_mark(std::string_view text, BodyPlace& body) {
    Cursor c{text};
    if (!c.word("; in expansion of ")) return false;
    const std::size_t e = c.s.find(", body line \"", c.p);
    if (e == std::string_view::npos) return false;
    body.macro.assign(c.s.substr(c.p, e - c.p));
    c.p = e + std::string_view(", body line \"").size();
    long line = 0;
    if (!read_c_quoted(c, body.file) || !c.word(", ") || !c.number(line)) return false;
    body.line = line;
    return true;
}

namespace {
// write_text where each output line gets marks of its own: the line mark
// where the format marks every line, and the body mark (bodies not null)
// before each line a body brought.
void write_lines(OutputBlock& out, LineMarks* marks, const Place& at, const char* p, std::size_t n, char brk,
                 const std::vector<BodyPlace>* bodies) {
    for (std::size_t j = 0;; ++j) {
        if (bodies && j < bodies->size() && !(*bodies)[j].macro.empty()) write_body_mark(out, (*bodies)[j]);
        if (marks && j == 0)
            marks->text_line(out, at);
        else if (marks && marks->every_line())
            marks->next_line(out, at);
        const void* b = std::memchr(p, brk, n);
        const std::size_t k = b ? static_cast<std::size_t>(static_cast<const char*>(b) - p) : n;
        out.line(p, k);
        if (k == n) return;
        p += k + 1;
        n -= k + 1;
    }
}
}  // namespace

void write_text(OutputBlock& out, LineMarks* marks, const Place& at, const char* p, std::size_t n, char brk,
                const std::vector<BodyPlace>* bodies) {
    if (bodies != nullptr || (marks != nullptr && marks->every_line()))
        return write_lines(out, marks, at, p, n, brk, bodies);
    if (marks) marks->text_line(out, at);
    out.text(p, n, brk);
    out.end_line();
}

namespace {

// "\t.line N,inner,...,main"
bool read_dot_line(std::string_view text, Marker& m) {
    Cursor c{text};
    c.blanks();
    if (!c.word(".line") || (c.blanks(), !c.number(m.line)) || !c.word(",")) return false;
    read_pedigree_name(c, m.file);
    return true;
}

// ".dbg line, "NAME", N"
bool read_ca65(std::string_view text, Marker& m) {
    Cursor c{text};
    c.blanks();
    if (!c.word(".dbg") || (c.blanks(), !c.word("line"))) return false;
    c.blanks();
    if (!c.word(",") || (c.blanks(), !c.word("\"")) || !c.until(lex::QUOTE, m.file)) return false;
    c.blanks();
    return c.word(",") && (c.blanks(), c.number(m.line));
}

// # N "NAME", or #line N "NAME", and what follows the name passed over
bool read_cpp(std::string_view text, Marker& m) {
    Cursor c{text};
    if (!c.word("#")) return false;
    c.blanks();
    if (c.word("line")) c.blanks();
    if (!c.number(m.line) || (c.blanks(), !c.word("\"")) || !read_c_quoted(c, m.file)) return false;
    return m.counts_on = true;
}

// ; line N "NAME", the name up to the last quote
bool read_comment(std::string_view text, Marker& m) {
    Cursor c{text};
    if (!c.word("; line ") || !c.number(m.line) || !c.word(" \"")) return false;
    const std::size_t e = c.s.rfind(lex::QUOTE);
    if (e < c.p) return false;
    m.file.assign(c.s.substr(c.p, e - c.p));
    return true;
}

template <class Marks>
std::unique_ptr<LineMarks> make(FileSystem&) {
    return std::make_unique<Marks>();
}

const LineFormat LINE_FORMATS[] = {
    {"mekro", make<DotLines>, read_dot_line},
    {"ca65", [](FileSystem& fs) -> std::unique_ptr<LineMarks> { return std::make_unique<Ca65Lines>(fs); }, read_ca65},
    {"cpp", make<CppLines>, read_cpp},
    {"comment", make<CommentLines>, read_comment},
};

}  // namespace

std::span<const LineFormat> line_formats() { return LINE_FORMATS; }

const LineFormat* line_format_named(std::string_view name) {
    for (const LineFormat& f : LINE_FORMATS)
        if (f.name == name) return &f;
    return nullptr;
}

bool read_marker(std::string_view text, Marker& m) {
    m.counts_on = false;
    for (const LineFormat& f : LINE_FORMATS)
        if (f.read(text, m)) return true;
    return false;
}

}  // namespace mekro
