// Whether a file is one #ifndef block that does nothing in disabled text
// (Dispatcher::whole_guard).
#include "driver/dispatch.hpp"
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"

namespace mekro {

namespace {

// A condition of one name alone, the name at pos: where it ends, or
// NO_MATCH.
std::size_t one_name(std::string_view line, std::size_t pos) {
    pos = nextchar(line, pos);
    const std::size_t e = word_end(line, pos);
    return e > pos && ends_operands(line, e) ? e : NO_MATCH;
}

}  // namespace

bool Dispatcher::quiet_when_disabled(std::string_view line, std::size_t p, Handler h, int& open, int& depth) const {
    if (h == nullptr) return true;
    if (h == &Dispatcher::if_ || h == &Dispatcher::ifndef) {
        depth = std::max(depth, ++open);
        return one_name(line, p) != NO_MATCH;
    }
    // A branch of the guard's own block would be taken.
    if (h == &Dispatcher::elif) return open > 1 && one_name(line, p) != NO_MATCH;
    if (h == &Dispatcher::else_) return open > 1 && ends_operands(line, p);
    if (h == &Dispatcher::endif) {
        --open;
        return ends_operands(line, p);
    }
    return false;
}

std::optional<Guard> Dispatcher::whole_guard(std::string_view text, const Lexer& lexer, bool bare_remarks) const {
    const char directive = lexer.rules().directive;
    Guard g;
    int open = 0;         // blocks open, the guard's own counted
    bool closed = false;  // the guard's #endif has been read
    bool body = false;    // in a #begindef, which disabled text skips to its #enddef
    while (!text.empty()) {
        // No backslash and no control byte: the lines are the file's own.
        const std::size_t n = find_line_stop(text.data(), text.size());
        if (n < text.size() && text[n] != '\n') return {};
        const std::string_view line = text.substr(0, n);
        text.remove_prefix(std::min(n + 1, text.size()));
        if (line.size() >= lexer.max_line()) return {};
        // Most lines begin at their first byte.
        const std::size_t f = line.empty() || !in_class(line[0], bytes::BLANK) ? 0 : nextchar(line, 0);
        if (f >= line.size()) continue;
        const bool hash = line[f] == directive;
        const std::size_t k = hash ? nextchar(line, f + 1) : f;
        if (body) {
            if (!hash) continue;
            const std::size_t e = match(line, k, "enddef");
            if (e == NO_MATCH || !ends_operands(line, e)) return {};
            body = false;
            continue;
        }
        if (open == 0) {
            // Before and after the block: what enabled text writes nothing of.
            if (!hash) {
                if (bare_remarks && line[f] == lexer.rules().remark && lexer.remark_end(line, f) == line.size()) continue;
                return {};
            }
            std::size_t p;
            const Directive* d = closed || k >= line.size() ? nullptr : directive_at(line, k, p);
            if (!d || d->enabled != &Dispatcher::ifndef) return {};
            const std::size_t at = nextchar(line, p), e = one_name(line, p);
            if (e == NO_MATCH) return {};
            g.name = line.substr(at, e - at);
            open = g.depth = 1;
            continue;
        }
        // In the block: text, and a '#' alone, do nothing.
        if (!hash || k >= line.size()) continue;
        std::size_t p;
        const Directive* d = directive_at(line, k, p);
        if (!d) return {};
        body = d->disabled == &Dispatcher::skip_begindef;
        if (!body && !quiet_when_disabled(line, p, d->disabled, open, g.depth)) return {};
        closed = open == 0;
    }
    if (!closed || body) return {};
    return g;
}

}  // namespace mekro
