// The items of a list: the text between the commas that stand outside
// parentheses and strings, as #for and __VA_COUNT__ count them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scan/lexer.hpp"
#include "scan/scan.hpp"

namespace mekro {

// Each item without the blanks around it; an empty item between two
// commas is an item too. A list of blanks alone has no item.
inline std::vector<std::string> split_items(std::string_view list, const Lexer& lexer) {
    std::vector<std::string> items;
    if (nextchar(list, 0) >= list.size()) return items;
    auto item = [&](std::size_t from, std::size_t to) {
        std::size_t a = nextchar(list, from), b = to;
        while (b > a && in_class(list[b - 1], bytes::BLANK)) --b;
        items.emplace_back(list.substr(a, b - a));
    };
    LexState st;
    int parens = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (!lexer.step(st, c) || lexer.inside(st)) continue;
        if (c == '(') ++parens;
        if (c == ')' && parens > 0) --parens;
        if (c != ',' || parens != 0) continue;
        item(from, i);
        from = i + 1;
    }
    item(from, list.size());
    return items;
}

}  // namespace mekro
