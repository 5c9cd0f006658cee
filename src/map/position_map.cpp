/*
 * Rewrites positions in messages that name lines of a generated file, so that they name the source
 * file and line instead. PositionMap reads the markers in the generated text and answers lookups
 * by line number, counted from 1. MessageMapper finds the generated file's name followed by a
 * position in a message and replaces both with what the map returns. map_messages loads every
 * named file first, then passes standard input line by line through one mapper per file, in the
 * order the names were given.
 */
#include "map/position_map.hpp"

#include <algorithm>
#include <memory>

#include "scan/cursor.hpp"

namespace mekro {

PositionMap::PositionMap(std::string_view text) {
    Marker m;
    // A body mark stands for the next line that is no mark.
    BodyPlace body;
    bool pending = false;
    long n = 0;
    for (std::size_t p = 0; p < text.size();) {
        std::size_t e = text.find('\n', p);
        if (e == std::string_view::npos) e = text.size();
        ++n;
        std::string_view line = text.substr(p, e - p);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (read_body_mark(line, body)) {
            pending = true;
        } else if (read_marker(line, m)) {
            // The number offered is the place the name would take in files_, so getting it back
            // equal to the size means the name is new and must be pushed now. A known name gives
            // back a smaller number.
            auto it = index_.try_emplace(m.file, files_.size()).first;
            if (it->second == files_.size()) files_.push_back(m.file);
            // Lines are read in order, so entries_ stays sorted by at, which the binary search in
            // find needs.
            entries_.push_back({n, it->second, m.line, m.counts_on});
        } else if (pending) {
            // A marker between the body mark and this line leaves pending set, so the body place
            // still reaches the first ordinary line.
            bodies_[n] = body;
            pending = false;
        }
        p = e + 1;
    }
}

const BodyPlace* PositionMap::body(long n) const {
    const auto it = bodies_.find(n);
    return it == bodies_.end() ? nullptr : &it->second;
}

SourcePosition PositionMap::find(long n) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), n, [](long v, const Entry& e) { return v < e.at; });
    if (it == entries_.begin()) return {};
    const Entry& e = *--it;
    // A marker line itself stands for the line it announces.
    const long line = e.counts_on && n > e.at ? e.line + (n - e.at - 1) : e.line;
    return {&files_[e.file], line};
}

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A position after a file name: its kind, the number and where it ends.
enum class Syntax { colon, paren, blank_paren, comma_line, colon_line };

struct Position {
    Syntax syntax;
    long line;
    std::size_t end;
};

bool position_after(std::string_view s, std::size_t e, Position& pos) {
    Cursor c{s, e};
    if (c.word(":")) {
        if (c.word("line ")) {
            pos.syntax = Syntax::colon_line;
            if (!c.number(pos.line)) return false;
        } else {
            pos.syntax = Syntax::colon;
            if (!c.number(pos.line) || !c.word(":")) return false;
            // A column after the line counted on the generated line.
            const std::size_t at = c.p;
            long column;
            // Without a complete column the cursor goes back to just after the line's colon, so
            // the text there stays part of the message.
            if (!c.number(column) || !c.word(":")) c.p = at;
        }
    } else if (c.word("(") || c.word(" (")) {
        pos.syntax = c.p == e + 1 ? Syntax::paren : Syntax::blank_paren;
        if (!c.number(pos.line) || !c.word(")")) return false;
    } else if (c.word(", line ")) {
        pos.syntax = Syntax::comma_line;
        if (!c.number(pos.line)) return false;
    } else {
        return false;
    }
    pos.end = c.p;
    return true;
}

// Both tables are indexed by the enumerator's value, so their order must follow Syntax. A column
// that was read is not written back.
void write_position(std::string& out, Syntax syntax, long line) {
    static constexpr std::string_view before[] = {":", "(", " (", ", line ", ":line "};
    static constexpr std::string_view after[] = {":", ")", ")", "", ""};
    out += before[static_cast<int>(syntax)];
    out += std::to_string(line);
    out += after[static_cast<int>(syntax)];
}

}  // namespace

MessageMapper::MessageMapper(std::string name, const PositionMap& map) : name_(std::move(name)), map_(map) {
    std::size_t b = name_.size();
    while (b > 0 && !is_separator(name_[b - 1])) --b;
    base_ = name_.substr(b);
}

// Widens the match of the last component at [p, e) to the whole path written in the message. For
// the name "out/a.asm", "/tmp/out/a.asm" and plain "a.asm" are accepted, but "b/a.asm" and
// "xout/a.asm" are not.
std::size_t MessageMapper::name_start(std::string_view line, std::size_t p, std::size_t e) const {
    // The name given may hold blanks before its last component.
    const std::size_t dir = name_.size() - base_.size();
    std::size_t s = p >= dir && line.substr(p - dir, dir) == std::string_view(name_).substr(0, dir) ? p - dir : p;
    while (s > 0 && std::string_view(" \t\"'(<[").find(line[s - 1]) == std::string_view::npos) --s;
    const std::string_view f = line.substr(s, e - s);
    if (f == name_ || f == base_) return s;
    if (ends_with(f, name_) && f.size() > name_.size() && is_separator(f[f.size() - name_.size() - 1])) return s;
    return std::string_view::npos;
}

std::string MessageMapper::rewrite(std::string_view line, std::string* notes) const {
    std::string out;
    std::size_t copied = 0;
    // An empty base_, as from a name that ends in a separator, would match everywhere, so the line
    // is then copied unchanged.
    for (std::size_t p = base_.empty() ? line.npos : line.find(base_); p != line.npos; p = line.find(base_, p + 1)) {
        const std::size_t e = p + base_.size();
        Position pos;
        if (p < copied || !position_after(line, e, pos)) continue;
        const std::size_t s = name_start(line, p, e);
        // A name reaching back into text already replaced is skipped, as copied must never move
        // backwards.
        if (s == line.npos || s < copied) continue;
        const SourcePosition src = map_.find(pos.line);
        if (!src.file) continue;
        out.append(line, copied, s - copied);
        out += *src.file;
        write_position(out, pos.syntax, src.line);
        copied = pos.end;
        const BodyPlace* b = notes ? map_.body(pos.line) : nullptr;
        if (b) *notes += "note: in expansion of " + b->macro + ", body line " + b->file + ":" + std::to_string(b->line) + "\n";
    }
    out.append(line, copied);
    return out;
}

}  // namespace mekro

namespace mekro {

namespace {

bool read_all(InputFile& f, std::string& out) {
    char block[1 << 16];
    for (;;) {
        const long n = f.read(block, sizeof block);
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(block, static_cast<std::size_t>(n));
    }
}

// One output file's map and its mapper.
struct Mapped {
    std::unique_ptr<PositionMap> map;
    std::unique_ptr<MessageMapper> mapper;
};

// Each mapper in turn on line; with notes, the notes of every one under it.
void write_mapped(Console& console, const std::vector<Mapped>& files, std::string_view line, bool ends, bool notes) {
    std::string text(line), added;
    for (const Mapped& f : files) text = f.mapper->rewrite(text, notes ? &added : nullptr);
    // A last line without a newline gets one when notes follow, so that the first note starts on
    // its own line.
    if (ends || !added.empty()) text += '\n';
    console.write(text);
    console.write(added);
}

}  // namespace

int map_messages(FileSystem& fs, Console& console, const std::vector<std::string>& names, bool notes) {
    std::vector<Mapped> files(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::string text;
        auto file = fs.open_read(names[k]);
        if (!file || !read_all(*file, text)) {
            console.write("can't read the file to map \"" + names[k] + "\"\n");
            return 255;
        }
        files[k].map = std::make_unique<PositionMap>(text);
        files[k].mapper = std::make_unique<MessageMapper>(names[k], *files[k].map);
    }
    auto in = fs.open_stdin();
    std::string pending;
    char block[1 << 14];
    long n = in ? in->read(block, sizeof block) : 0;
    for (; n > 0; n = in->read(block, sizeof block)) {
        pending.append(block, static_cast<std::size_t>(n));
        std::size_t from = 0;
        for (std::size_t e; (e = pending.find('\n', from)) != std::string::npos; from = e + 1)
            write_mapped(console, files, std::string_view(pending).substr(from, e - from), true, notes);
        // Only the unfinished line stays for the next block to complete. The erase waits until the
        // loop is done because the views passed on point into pending.
        pending.erase(0, from);
    }
    if (!pending.empty()) write_mapped(console, files, pending, false, notes);
    return 0;
}

}  // namespace mekro
