#include "output/marks.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/decimal.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

const std::string& DotLines::pedigree(const Place& at) {
    if (!made_ || pedigree_id_ != at.chain_id) {
        pedigree_.clear();
        for (auto it = at.chain.rbegin(); it != at.chain.rend(); ++it) {
            pedigree_ += ',';
            pedigree_ += *it;
        }
        pedigree_id_ = at.chain_id;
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
// A byte that would end the mark's line: a name can hold one only when the
// command line gave it.
bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// One mark: head, the number n, tail and a line end.
void put_mark(OutputBlock& out, std::string_view head, long long n, std::string_view tail) {
    out.put(head.data(), head.size());
    out.done(put_decimal(out.reserve(DECIMAL_ROOM), n));
    out.line(tail.data(), tail.size());
}
}  // namespace

void Ca65Lines::follow(const Place& at) {
    if (followed_ && chain_id_ == at.chain_id) return;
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
    chain_id_ = at.chain_id;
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
    put_mark(out, "# ", at.line, tail_.of(at, [](const std::string& file) {
        std::string t = " \"";
        for (char c : file) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 32 || u == 127) {
                // As the C preprocessor writes it: three octal digits.
                t += {'\\', static_cast<char>('0' + (u >> 6)), static_cast<char>('0' + (u >> 3 & 7)),
                      static_cast<char>('0' + (u & 7))};
                continue;
            }
            if (c == '"' || c == '\\') t += '\\';
            t += c;
        }
        return t += '"';
    }));
}

void CommentLines::text_line(OutputBlock& out, const Place& at) {
    put_mark(out, "; line ", at.line, tail_.of(at, [](const std::string& file) {
        std::string t = " \"" + file + '"';
        std::replace_if(t.begin(), t.end(), is_line_end, '_');
        return t;
    }));
}

namespace {
// [p, p + n) with brk written as a line end, in pieces as large as the room
// left in the block.
void put_converted(OutputBlock& out, const char* p, std::size_t n, char brk) {
    while (n != 0) {
        if (out.room() == 0) out.flush();
        const std::size_t take = std::min(n, out.room());
        char* o = out.reserve(take);
        std::memcpy(o, p, take);
        replace_bytes(o, take, brk, '\n');  // the block has room past its end
        out.done(o + take);
        p += take;
        n -= take;
    }
}
}  // namespace

void write_text(OutputBlock& out, LineMarks* marks, const Place& at, const char* p, std::size_t n, char brk) {
    if (marks == nullptr || !marks->every_line()) {
        if (marks) marks->text_line(out, at);
        put_converted(out, p, n, brk);
        out.end_line();
        return;
    }
    // Each output line marked by itself.
    marks->text_line(out, at);
    for (;;) {
        const void* b = std::memchr(p, brk, n);
        const std::size_t k = b ? static_cast<std::size_t>(static_cast<const char*>(b) - p) : n;
        out.line(p, k);
        if (k == n) return;
        p += k + 1;
        n -= k + 1;
        marks->next_line(out, at);
    }
}

}  // namespace mekro
