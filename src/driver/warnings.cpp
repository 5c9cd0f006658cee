#include "driver/warnings.hpp"

namespace mekro {

namespace {

// Walks line as the expander reads it: a backslash protects the byte after
// it, '"' opens and closes a string. Calls stop(i) at every other byte
// outside strings, until it returns true; returns that position or npos.
template <typename Stop>
std::size_t scan_outside_strings(std::string_view line, Stop stop) {
    bool quote = false, str = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && !str && stop(i)) return i;
        if (c == '"' && !quote) str = !str;
        quote = c == '\\' && !quote;
    }
    return std::string_view::npos;
}

// The character literal 'c' stands at i.
bool literal(std::string_view line, std::size_t i, char c) {
    return i + 2 < line.size() && line[i] == '\'' && line[i + 1] == c && line[i + 2] == '\'';
}

}  // namespace

void Warnings::joined(std::string_view so_far) {
    if (scan_outside_strings(so_far, [&](std::size_t i) { return so_far[i] == ';'; }) != std::string_view::npos)
        rep_.warning("remark ends in a backslash: the next line joins it", pos_.line);
}

void Warnings::text_line(std::string_view line, bool remarks) {
    const std::size_t i = scan_outside_strings(line, [&](std::size_t k) {
        return (line[k] == ';' && remarks) || (remarks && literal(line, k, ';')) || literal(line, k, '"');
    });
    if (i == std::string_view::npos || line[i] != '\'') return;
    if (line[i + 1] == ';')
        rep_.warning("';' in a character literal starts a remark", pos_.line);
    else
        rep_.warning("'\"' in a character literal starts a string", pos_.line);
}

}  // namespace mekro
