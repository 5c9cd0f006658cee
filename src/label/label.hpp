// Label functions: groups written between two pairs of '%' in a text line
// run commands on a label counter and a stack of saved counter values, and
// are replaced by the label they print (the prefix, "__" unless set
// otherwise, and the number), if any.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "base/compiler.hpp"
#include "base/error.hpp"
#include "base/text_buffer.hpp"
#include "scan/lexer.hpp"

namespace mekro {

inline constexpr int LABEL_STACK = 20;

// What a command word does (label.cpp).
enum class LabelOp : unsigned char;

class Labels {
public:
    // lexer: the rules the lines are read by (it may change until the first
    // line is).
    explicit Labels(Reporter& rep, const Lexer& lexer = MEKRO_LEXER) : rep_(rep), lexer_(lexer) {}

    // The line with its label groups replaced: line itself when it holds
    // none that closes, else a text that stays good until the next call.
    std::string_view process(std::string_view line);

    // Generated labels begin with prefix: a run of name characters.
    void set_prefix(const std::string& prefix) {
        prefix_ = prefix;
        null_label_ = prefix + "null";
    }

    // With --notes: where the group at a position of the text being
    // processed stands, for the pushes still on the stack at the end.
    void follow_pushes(std::function<NotePlace(std::size_t group)> place) {
        place_of = std::move(place);
        noted_ = true;
    }
    // Where the group being run begins in the text.
    std::size_t group_at() const { return group_; }
    // The notes of "non empty special stack at end of file".
    void unpopped_notes();

    // As wide on every system (long has 32 bits on Windows).
    long long spec_label_count = 0;
    long long spec_lab_stack[LABEL_STACK] = {};
    int spec_lab_stack_ptr = 0;

private:
    // What a group is replaced by: nothing, the label of a failed print, or
    // the prefix and a value.
    enum class LabelKind : unsigned char { none, null, value };
    struct Label {
        LabelKind kind;
        long long value;
    };
    // Runs the group whose first '%' is at i. True when it closed: end is
    // then the position after its closing pair and label_ what replaces it.
    bool special_function(std::string_view l, std::size_t i, std::size_t& end);
    // Ends the group whose closing pair is at i.
    bool close_group(std::size_t i, bool printed, std::size_t& end);
    // The groups of line replaced in out_; false when none closed.
    bool plain_groups(std::string_view line);
    // The same from i on, where no backslash or string is open and out_
    // holds line[0, copied) replaced when changed.
    bool scan_groups(std::string_view line, std::size_t i, std::size_t copied, bool changed);
    // Carries out one command, d its argument; printed tells whether a
    // print command of the group ran before.
    void run(LabelOp op, int d, bool& printed);
    void one_print(bool& printed);
    void print_value(long long v);
    // Writes label_ at o, which has room for the prefix and DECIMAL_ROOM
    // bytes more; returns the end.
    char* write_label(char* o) const;

    void unknown_note(std::string_view word);
    // Where the push to entry k was made; entries a and b swapped.
    MEKRO_COLD void note_push(int k);
    MEKRO_COLD void note_swap(int a, int b);

    Reporter& rep_;
    const Lexer& lexer_;
    TextBuffer out_;
    std::size_t group_ = 0;
    bool noted_ = false;
    std::function<NotePlace(std::size_t group)> place_of;
    NotePlace pushed_at_[LABEL_STACK];
    Label label_{LabelKind::none, 0};
    std::string prefix_ = "__";
    std::string null_label_ = "__null";  // the label of a failed print
};

}  // namespace mekro
