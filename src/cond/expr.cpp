/*
 * Works out a condition as 0 or 1 by recursive descent: '|' binds loosest, then '&', then '!' and
 * parentheses; a name is 1 when the table finds it. The parsing methods share pos, each moving it
 * past what it read so that its caller can test for an operator.
 */
#include "cond/expr.hpp"

namespace mekro {

int ExprParser::get_expr(std::string_view line, std::size_t& pos) {
    int v = 0;
    for (;;) {
        // Read even when v is already 1, since pos must still pass the right side.
        v |= get_sum(line, pos);
        if (at(line, pos) != '|') return v;
        ++pos;
    }
}

int ExprParser::get_sum(std::string_view line, std::size_t& pos) {
    int v = 1;
    for (;;) {
        v &= get_term(line, pos);
        pos = nextchar(line, pos);
        if (at(line, pos) != '&') return v;
        ++pos;
    }
}

int ExprParser::get_term(std::string_view line, std::size_t& pos) {
    pos = nextchar(line, pos);
    char c = at(line, pos);
    if (c == '!') {
        ++pos;
        return get_term(line, pos) ? 0 : 1;
    }
    if (c == '(') {
        ++pos;
        int v = get_expr(line, pos);
        pos = nextchar(line, pos);
        if (at(line, pos) != ')')
            rep_.error("syntax", [&] { rep_.note(expected("\")\" to close the \"(\"", line, pos)); });
        if (pos < line.size()) ++pos;
        return v;
    }
    std::size_t e = word_end(line, pos);
    int v = table_.search_def(line.substr(pos, e - pos)) != NO_MATCH ? 1 : 0;
    // In "A && B" the second '&' stands where a name should start, so e equals pos and the empty
    // name's value is ANDed in.
    if (e == pos && warn) empty_name(line, pos, v);
    pos = e;
    return v;
}

void ExprParser::empty_name(std::string_view line, std::size_t pos, int v) {
    const std::string value = v != 0 ? "true" : "false";
    // The empty name stands between two operators of one kind ("A && B"),
    // or somewhere else where a name is missing.
    std::size_t before = pos;
    while (before > 0 && (line[before - 1] == ' ' || line[before - 1] == '\t')) --before;
    // With blanks skipped, "A & & B" counts as doubled too; in "(A & )" the characters differ,
    // giving the last message.
    const char c = before > 0 && line[before - 1] == at(line, pos) ? at(line, pos) : '\0';
    if (c == '&')
        rep_.warning("'&&' reads as '&' and an empty name, which is " + value + "; write one '&'");
    else if (c == '|')
        rep_.warning("'||' reads as '|' and an empty name, which is " + value + "; write one '|'");
    else
        rep_.warning("a name is missing here, and the empty name is " + value + "; write the name");
}

}  // namespace mekro
