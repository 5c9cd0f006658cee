#include "macro/expand.hpp"

#include <cstring>

#include "scan/fastscan.hpp"

namespace mekro {

namespace {
// What the scan must decide on without macros: a remark, a string or a
// backslash. With macros, a name character too.
constexpr ByteClass PLAIN_STOPS = bytes::REMARK | bytes::QUOTE | bytes::BACKSLASH;
constexpr ByteClass WORD_STOPS = PLAIN_STOPS | bytes::NAME;
}  // namespace

void Expander::process_line(std::string& line, std::size_t from) {
    if (from >= line.size()) return;
    const std::string_view s(line.data() + from, line.size() - from);
    const std::size_t n = s.size();
    const bool remarks = remove_remarks_;
    const bool any_macro = table_.defcount() != 0;

    bool quote = false, str_quote = false;
    bool changed = false;
    std::size_t copied = 0;  // s[copied, i) still has to go to out_
    std::size_t i = 0;
    std::size_t cut = n;     // where the line ends after the scan

    if (!any_macro) {
        // Without macros only a remark, a string or a backslash matters;
        // the text before the first of them passes unchanged.
        i = find_class<PLAIN_STOPS>(s.data(), n);
        if (i == n) return;
        if (s[i] == ';' && remarks) {
            line.resize(from + i);
            return;
        }
    }

    while (i < n) {
        const char c = s[i];
        const ByteClass k = byte_class(c);
        if (!(k & WORD_STOPS)) {
            // Ordinary separator: only the backslash state moves.
            quote = false;
            ++i;
            continue;
        }
        if (k & bytes::NAME) {
            std::size_t e = word_end(s, i);
            if (!quote && !str_quote && any_macro) {
                if (const Macro* m = table_.calls(s.substr(i, e - i), at(s, e))) {
                    if (!changed) {
                        out_.clear();
                        changed = true;
                    }
                    out_.append(s.data() + copied, i - copied);
                    std::size_t after = expand_call(*m, s, e);
                    if (after == ABANDONED) {
                        // The call and the rest of the line stay as they are.
                        copied = i;
                        i = n;
                        break;
                    }
                    i = copied = after;
                    quote = str_quote = false;
                    continue;
                }
                // No call here: the rest of the word is passed over.
                quote = false;
                i = e;
                continue;
            }
            // A protected byte or text inside a string. A byte after a
            // backslash starts no lookup, but the one after it may.
            if (quote) {
                quote = false;
                ++i;
            } else {
                i = e;
            }
            continue;
        }
        if ((k & bytes::REMARK) && remarks && !quote && !str_quote) {
            cut = i;
            break;
        }
        if ((k & bytes::QUOTE) && !quote) str_quote = !str_quote;
        quote = (k & bytes::BACKSLASH) != 0;
        ++i;
    }

    if (!changed) {
        if (cut < n) line.resize(from + cut);
        return;
    }
    out_.append(s.data() + copied, (cut < n ? cut : n) - copied);
    if (from == 0)
        line.swap(out_);  // both buffers keep their room for the next line
    else
        line.replace(from, std::string::npos, out_);
}

std::size_t Expander::expand_call(const Macro& m, std::string_view s, std::size_t name_end) {
    std::size_t p = name_end;
    if (m.parcount > 0) {
        bool q = false;  // one quote state for the whole argument list
        for (int a = 0; a < m.parcount; ++a) {
            char c = at(s, p);
            if (c == ')') {
                rep_.error("missing parameter");
                return ABANDONED;
            }
            if (c != ',' && !(a == 0 && c == '(')) {
                rep_.error("syntax");
                return ABANDONED;
            }
            std::size_t start = nextchar(s, p + 1);
            p = start;
            while (p < s.size()) {
                char d = s[p];
                if (d == '"') q = !q;
                else if (!q && (d == ',' || d == ')')) break;
                ++p;
            }
            if (p >= s.size() && q) rep_.error("unterminated string");
            std::string_view arg = s.substr(start, p - start);
            if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
            args_[a] = arg;
        }
        char c = at(s, p);
        if (c == ',') {
            rep_.error("too many parameters");
            return ABANDONED;
        }
        if (c != ')') {
            rep_.error("syntax");
            return ABANDONED;
        }
        ++p;
        const std::string& body = m.body;
        std::size_t b = 0;
        while (b < body.size()) {
            unsigned char bc = static_cast<unsigned char>(body[b]);
            if (bc >= PARAM_BASE && bc < PARAM_BASE + MAX_PARAMS) {
                std::size_t ref = bc - PARAM_BASE;
                if (ref < static_cast<std::size_t>(m.parcount)) out_.append(args_[ref]);
                check_size();
                ++b;
                continue;
            }
            // Up to the next parameter reference in one piece.
            std::size_t e = b + 1;
            e += find_range(body.data() + e, body.size() - e, PARAM_BASE, PARAM_BASE + MAX_PARAMS - 1);
            out_.append(body, b, e - b);
            check_size();
            b = e;
        }
    } else {
        out_.append(m.body);
        check_size();
    }
    return p;
}

}  // namespace mekro
