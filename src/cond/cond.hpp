// Conditional blocks: #if/#ifdef, #ifndef, #elif, #else, #endif, nested up
// to MAX_DEPTH deep. Only `disable` matters to the rest of the program.
#pragma once

#include <string_view>
#include <vector>

#include "cond/expr.hpp"
#include "base/error.hpp"

namespace mekro {

inline constexpr int MAX_DEPTH = 9;
// The mark of a depth that holds no open block.
inline constexpr int NO_BLOCK = -1;

class Conditionals {
public:
    Conditionals(ExprParser& expr, Reporter& rep) : expr_(expr), rep_(rep) {
        for (int& f : if_flag) f = 0;
        if_flag[0] = NO_BLOCK;
    }

    void do_if(std::string_view line, std::size_t pos);
    void do_ifndef(std::string_view line, std::size_t pos);
    void do_elif(std::string_view line, std::size_t pos);
    void do_else(std::string_view line, std::size_t pos);
    void do_endif(std::string_view line, std::size_t pos);

    // A block opened on a condition whose value is known already; line:
    // the directive that opened it, as --notes shows it.
    void open(bool cond, std::string_view line = {});
    // The next branch of the open block, on a known condition (as #elif).
    void branch(bool cond);
    // No branch of the open block is taken from here on, #else included:
    // for a condition that cannot be read.
    void skip_rest();

    int depth = 0;
    int disable = 0;  // 0, or the depth of the block that disabled the output
    // Per depth: NO_BLOCK no block, 0 no branch taken yet, 1 taken or in
    // disabled text.
    int if_flag[MAX_DEPTH + 1];

    // The notes of "if without endif": where each open block began.
    void open_notes();

private:
    // "syntax" unless only a remark follows pos, after: what stands before.
    void operands_end(std::string_view line, std::size_t pos, std::string_view after);
    ExprParser& expr_;
    Reporter& rep_;
    std::vector<NotePlace> opened_at_;  // per open block, with --notes
};

}  // namespace mekro
