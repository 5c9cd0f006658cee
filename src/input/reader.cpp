#include "input/reader.hpp"

#include <cstring>

#include "scan/fastscan.hpp"

namespace mekro {

bool LineReader::refill(Level& lv) {
    if (lv.eof) return false;
    long n = lv.file->read(lv.data, READ_BLOCK);
    if (n <= 0) {
        lv.eof = true;
        if (n < 0) {
            rep_.say("can't read inputfile\n");
            throw Fatal{STATUS_FAIL};
        }
        return false;
    }
    lv.pos = 0;
    lv.end = static_cast<std::size_t>(n);
    lv.data[lv.end] = '\n';  // the stop that window() promises
    return true;
}

inline int LineReader::get(Level& lv) {
    if (lv.pushed >= 0) {
        int c = lv.pushed;
        lv.pushed = -1;
        return c;
    }
    if (lv.pos == lv.end && !refill(lv)) return -1;
    return static_cast<unsigned char>(lv.data[lv.pos++]);
}

int LineReader::readline(std::string& out) {
    ++pos_.line;
    if (pos_.levels.empty()) return -1;
    Level* lv = &pos_.current();
    bool quoted = false;
    // The caller's buffer is emptied only once this call is sure to deliver
    // a line: at the end of the input it keeps what it held.
    bool started = false;
    auto start = [&] {
        if (!started) out.clear();
        started = true;
    };
    for (;;) {
        if (started && out.size() >= MAX_LINE) {
            rep_.error("line too long");
            return 0;
        }
        // Plain bytes go over in one stretch: no backslash, no control byte.
        if (!quoted && lv->pushed < 0 && lv->pos < lv->end) {
            const char* b = lv->data + lv->pos;
            std::size_t room = std::min(lv->end - lv->pos, MAX_LINE - (started ? out.size() : 0));
            std::size_t k = find_line_stop(b, room);
            if (k > 0 || b[0] == '\n') start();
            out.append(b, k);
            lv->pos += k;
            if (k < room && b[k] == '\n') {
                ++lv->pos;
                return 0;
            }
            if (k > 0) continue;
        }
        int c = get(*lv);
        if (c < 0) break;
        if (c == '\\' && !quoted) {
            quoted = true;
            continue;
        }
        if (c == '\n') {
            if (quoted) {
                ++pos_.line;
                quoted = false;
                continue;
            }
            start();
            return 0;
        }
        if (c < 32 && c != '\t') continue;
        start();
        if (quoted) {
            quoted = false;
            out.push_back('\\');
            if (out.size() >= MAX_LINE) {
                lv->pushed = c;  // no room for the pair: c begins the next line
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }

    // End of the current file.
    if (quoted) rep_.error("stray \\");
    if (started && !out.empty()) return 0;
    lv->file.reset();
    pos_.popSourceFile();
    if (pos_.infiles() == 0) {
        pos_.levels.clear();
        pos_.input_done = true;
        return -1;
    }
    pos_.levels.pop_back();
    pos_.line = pos_.current().lpos;
    start();
    return 0;
}

}  // namespace mekro
