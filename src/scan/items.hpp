// The items of a list: the text between the commas that stand outside
// parentheses and strings, as #for and __VA_COUNT__ count them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scan/lexer.hpp"
#include "scan/scan.hpp"

namespace mekro {

// Where the item that starts at from ends: the first ',' that stands
// outside parentheses and strings, or the end of list; with at_remark, the
// first remark there too.
inline std::size_t item_end(std::string_view list, std::size_t from, const Lexer& lexer, bool at_remark = false) {
    LexState st;
    int parens = 0;
    for (std::size_t i = from; i < list.size(); ++i) {
        const char c = list[i];
        if (!lexer.step(st, c) || lexer.inside(st)) continue;
        if (at_remark && c == lexer.rules().remark) return i;
        if (c == '(') ++parens;
        if (c == ')' && parens > 0) --parens;
        if (c == ',' && parens == 0) return i;
    }
    return list.size();
}

// Each item without the blanks around it; an empty item between two
// commas is an item too. A list of blanks alone has no item.
inline std::vector<std::string> split_items(std::string_view list, const Lexer& lexer) {
    std::vector<std::string> items;
    if (nextchar(list, 0) >= list.size()) return items;
    for (std::size_t from = 0;;) {
        const std::size_t to = item_end(list, from, lexer);
        std::size_t a = nextchar(list, from), b = to;
        while (b > a && in_class(list[b - 1], bytes::BLANK)) --b;
        items.emplace_back(list.substr(a, b - a));
        if (to == list.size()) return items;
        from = to + 1;
    }
}

// How many items split_items finds in list, without making them.
inline std::size_t count_items(std::string_view list, const Lexer& lexer) {
    if (nextchar(list, 0) >= list.size()) return 0;
    std::size_t n = 1;
    for (std::size_t e = item_end(list, 0, lexer); e < list.size(); e = item_end(list, e + 1, lexer)) ++n;
    return n;
}

}  // namespace mekro
