// Macro expansion of one line: a single pass from left to right that puts
// the bodies of the macros called in the line in their place and cuts off a
// ";" remark. Inserted text is never scanned again.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "macro/table.hpp"

namespace mekro {

inline constexpr std::size_t MAX_EXPANDED = std::size_t{1} << 24;

class Expander {
public:
    Expander(const MacroTable& table, Reporter& rep, const bool& remove_remarks)
        : table_(table), rep_(rep), remove_remarks_(remove_remarks) {}

    // Expands line[from..] in place; the text before from is left alone.
    void process_line(std::string& line, std::size_t from = 0);

private:
    static constexpr std::size_t ABANDONED = static_cast<std::size_t>(-1);
    // Appends the expansion of the call of entry k at [i, name_end) and
    // returns the position after the call, or ABANDONED.
    std::size_t expand_call(const Macro& m, std::string_view s, std::size_t name_end);
    // A line that expansion makes longer than MAX_EXPANDED is taken as the
    // heap running out: macros defined from macros can grow a few short
    // lines into gigabytes.
    void check_size() const {
        if (out_.size() > MAX_EXPANDED) throw std::bad_alloc();
    }

    const MacroTable& table_;
    Reporter& rep_;
    const bool& remove_remarks_;
    std::string out_;
    std::string_view args_[MAX_PARAMS];
};

}  // namespace mekro
