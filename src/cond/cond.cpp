#include "cond/cond.hpp"

namespace mekro {

void Conditionals::open(bool cond) {
    ++depth;
    if (depth > MAX_DEPTH) rep_.fatal("too deep if");
    if (disable == 0 && !cond) {
        disable = depth;
        if_flag[depth] = 0;
    } else {
        if_flag[depth] = 1;
    }
}

void Conditionals::do_if(std::string_view line, std::size_t pos) {
    int p = expr_.get_expr(line, pos);
    if (!ends_operands(line, pos)) rep_.error("syntax");
    open(p != 0);
}

void Conditionals::do_ifndef(std::string_view line, std::size_t pos) {
    int p = expr_.get_term(line, pos);
    if (!ends_operands(line, pos)) rep_.error("syntax");
    open(p == 0);
}

void Conditionals::do_elif(std::string_view line, std::size_t pos) {
    int d = depth;
    if (if_flag[d] == NO_BLOCK) {
        rep_.error("elif without if");
        return;
    }
    int p = expr_.get_expr(line, pos);
    if (!ends_operands(line, pos)) rep_.error("syntax");
    branch(p != 0);
}

void Conditionals::branch(bool cond) {
    const int d = depth;
    bool take = if_flag[d] == 0 && cond;
    if (!take && disable == 0) disable = d;
    if (take && disable == d) disable = 0;
    if (take) if_flag[d] = 1;
}

void Conditionals::skip_rest() {
    if (disable == 0) disable = depth;
    if_flag[depth] = 1;
}

void Conditionals::do_else(std::string_view line, std::size_t pos) {
    if (!ends_operands(line, pos)) rep_.error("syntax");
    int d = depth;
    if (d == 0 || if_flag[d] == NO_BLOCK) {
        rep_.error("else without if");
        return;
    }
    if (if_flag[d] == 0) {
        disable = 0;
        if_flag[d] = 1;
    } else if (disable == 0) {
        disable = d;
    }
}

void Conditionals::do_endif(std::string_view line, std::size_t pos) {
    if (!ends_operands(line, pos)) rep_.error("syntax");
    int d = depth;
    if (disable == d) disable = 0;
    if (d == 0) {
        rep_.error("endif without if");
        return;
    }
    if_flag[d] = NO_BLOCK;
    depth = d - 1;
}

}  // namespace mekro
