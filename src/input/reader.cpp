#include "input/reader.hpp"

#include <cstring>

#include "scan/fastscan.hpp"

namespace mekro {

void LineReader::enter(std::unique_ptr<InputFile> file, std::string name) {
    const std::size_t depth = sources_.size();
    if (depth == MAX_LEVELS) rep_.fatal("too many nested includes");
    AlignedBlock& block = blocks_[depth];
    // Aligned to a cache line only, so that it may share its pages.
    if (!block) block = AlignedBlock(READ_FIRST + 1 + READ_PAD, 64);
    if (depth == 0) {
        pos_.main_name = name;
        pos_.input_open = true;
    } else {
        pos_.current().lpos = pos_.line;
    }
    pos_.levels.push_back({std::move(name), 0});
    Source& s = sources_.emplace_back();
    s.file = std::move(file);
    s.data = block.data();
    s.room = block.size() - 1 - READ_PAD;
    pos_.line = 0;
}

bool LineReader::leave() {
    sources_.pop_back();
    pos_.pop_source_file();
    if (sources_.empty()) {
        pos_.levels.clear();
        return false;
    }
    pos_.levels.pop_back();
    pos_.line = pos_.current().lpos;
    return true;
}

void LineReader::larger_block(Source& s) {
    AlignedBlock& block = blocks_[static_cast<std::size_t>(&s - sources_.data())];
    block = AlignedBlock(READ_BLOCK + 1 + READ_PAD);
    s.data = block.data();
    s.room = READ_BLOCK;
    s.reads = 2;
}

bool LineReader::refill(Source& s) {
    if (s.eof) return false;
    // Every byte of the block has been taken: it may go.
    if (s.end == s.room && s.room < READ_BLOCK) larger_block(s);
    long n = s.file->read(s.data, s.room);
    if (n <= 0) {
        s.eof = true;
        if (n < 0) {
            rep_.say("can't read inputfile\n");
            throw Fatal{STATUS_FAIL};
        }
        return false;
    }
    s.pos = 0;
    s.end = static_cast<std::size_t>(n);
    s.reads = std::min(s.reads + 1, 2);
    // The stop that window() promises, and defined bytes after it.
    std::memset(s.data + s.end, '\n', 1 + READ_PAD);
    return true;
}

inline int LineReader::get(Source& s) {
    if (s.pushed >= 0) {
        int c = s.pushed;
        s.pushed = -1;
        return c;
    }
    if (s.pos == s.end && !refill(s)) return -1;
    return static_cast<unsigned char>(s.data[s.pos++]);
}

void LineReader::play(std::unique_ptr<LinePlayer> p) {
    players_.push_back({std::move(p), sources_.size(), pos_.line});
}

bool LineReader::play_line(std::string& out) {
    while (on_player()) {
        Played& p = players_.back();
        if (p.player->next(out, pos_.line)) {
            if (++played_ > max_played_) rep_.fatal("loop too long");
            return true;
        }
        pos_.line = p.resume;
        players_.pop_back();
    }
    return false;
}

int LineReader::readline(std::string& out) {
    if (on_player() && play_line(out)) return 0;
    ++pos_.line;
    if (sources_.empty()) return -1;
    Source& s = sources_.back();
    const std::size_t max_line = lexer_.max_line();
    bool pending = false;
    // The caller's buffer is emptied only once this call is sure to deliver
    // a line: at the end of the input it keeps what it held.
    bool started = false;
    // The line's first stretch of plain bytes, in one copy: most lines
    // stand whole in the block and end there.
    if (s.pushed < 0 && s.pos < s.end) {
        const char* b = s.data + s.pos;
        const std::size_t room = std::min(s.end - s.pos, max_line);
        const std::size_t k = find_line_stop(b, room);
        if (k > 0 || b[0] == '\n') {
            out.assign(b, k);
            started = true;
        }
        s.pos += k;
        if (k < room && b[k] == '\n') {
            ++s.pos;
            return 0;
        }
    }
    auto start = [&] {
        if (!started) out.clear();
        started = true;
    };
    for (;;) {
        if (started && out.size() >= max_line) {
            rep_.error("line too long");
            return 0;
        }
        // Plain bytes go over in one stretch: no backslash, no control byte.
        if (!pending && s.pushed < 0 && s.pos < s.end) {
            const char* b = s.data + s.pos;
            std::size_t room = std::min(s.end - s.pos, max_line - (started ? out.size() : 0));
            std::size_t k = find_line_stop(b, room);
            if (k > 0 || b[0] == '\n') start();
            out.append(b, k);
            s.pos += k;
            if (k < room && b[k] == '\n') {
                ++s.pos;
                return 0;
            }
            if (k > 0) continue;
        }
        int c = get(s);
        if (c < 0) break;
        if (c == lex::BACKSLASH && !pending) {
            pending = true;
            continue;
        }
        if (c == '\n') {
            if (pending && !lexer_.joins(started ? std::string_view(out) : std::string_view())) {
                // A remark ends in the backslash, and joins no line.
                start();
                if (out.size() + 1 >= max_line) {
                    rep_.error("line too long");
                    return 0;
                }
                out.push_back(lex::BACKSLASH);
                return 0;
            }
            if (pending) {
                if (on_join) on_join(started ? std::string_view(out) : std::string_view());
                ++pos_.line;
                pending = false;
                continue;
            }
            start();
            return 0;
        }
        if (in_class(static_cast<unsigned char>(c), bytes::CONTROL)) continue;
        start();
        if (pending) {
            pending = false;
            out.push_back(lex::BACKSLASH);
            if (out.size() >= max_line) {
                s.pushed = c;  // no room for the pair: c begins the next line
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }

    // End of the current file.
    if (pending) rep_.error("stray \\");
    if (started && !out.empty()) return 0;
    if (on_whole_file && s.reads == 1 && sources_.size() > 1) on_whole_file(std::string_view(s.data, s.end), *s.file);
    if (!leave()) return -1;
    start();
    return 0;
}

}  // namespace mekro
