/*
 * Tracks nested conditional blocks and decides whether text is output. The opening directives and
 * #elif have their condition read by the parser, check that the line ends there, then pass the
 * value to open or branch. All share depth, a flag for each depth, and disable, which is set only
 * while 0 and so keeps the outermost disabling depth.
 */
#include "cond/cond.hpp"

namespace mekro {

void Conditionals::open(bool cond, std::string_view line) {
    ++depth;
    if (depth > MAX_DEPTH) rep_.fatal("too deep if");
    if (rep_.notes()) {
        // #endif leaves its entry behind; the resize drops any at this depth or deeper before the
        // new one is stored.
        opened_at_.resize(static_cast<std::size_t>(depth));
        opened_at_.back() = {std::string(rep_.current_name()), rep_.current_line(),
                             std::string(line.substr(nextchar(line, 0)))};
    }
    if (disable == 0 && !cond) {
        disable = depth;
        if_flag[depth] = 0;
    } else {
        // In text already disabled the flag starts at 1, so no later #elif or #else of this block
        // can turn output on.
        if_flag[depth] = 1;
    }
}

void Conditionals::open_notes() {
    for (int d = 1; d <= depth && static_cast<std::size_t>(d) <= opened_at_.size(); ++d) {
        const NotePlace& p = opened_at_[static_cast<std::size_t>(d) - 1];
        rep_.note_at(p.file, p.line, (p.text.empty() ? std::string("the block opened here") : quoted(p.text)) + " has no #endif");
    }
}

void Conditionals::operands_end(std::string_view line, std::size_t pos, std::string_view after) {
    if (ends_operands(line, pos)) return;
    rep_.error("syntax", [&] {
        rep_.note(expected("the end of the line after " + std::string(after), line, nextchar(line, pos)));
    });
}

void Conditionals::do_if(std::string_view line, std::size_t pos) {
    int p = expr_.get_expr(line, pos);
    operands_end(line, pos, "the condition");
    open(p != 0, line);
}

void Conditionals::do_ifndef(std::string_view line, std::size_t pos) {
    int p = expr_.get_term(line, pos);
    operands_end(line, pos, "the name");
    open(p == 0, line);
}

void Conditionals::do_elif(std::string_view line, std::size_t pos) {
    int d = depth;
    if (if_flag[d] == NO_BLOCK) {
        rep_.error("elif without if");
        return;
    }
    int p = expr_.get_expr(line, pos);
    operands_end(line, pos, "the condition");
    branch(p != 0);
}

// For a false #if, a true #elif and an #else at depth 1: open sets disable to 1 and the flag to 0,
// this clears disable and sets the flag to 1, then do_else sets disable to 1 again.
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
    operands_end(line, pos, "#else");
    int d = depth;
    if (d == 0 || if_flag[d] == NO_BLOCK) {
        rep_.error("else without if");
        return;
    }
    // A flag of 0 means this very block set disable, so clearing it reveals nothing that an outer
    // block hides.
    if (if_flag[d] == 0) {
        disable = 0;
        if_flag[d] = 1;
    } else if (disable == 0) {
        disable = d;
    }
}

void Conditionals::do_endif(std::string_view line, std::size_t pos) {
    operands_end(line, pos, "#endif");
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
