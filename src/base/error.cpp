#include "base/error.hpp"

#include "base/decimal.hpp"

namespace mekro {

void Reporter::error(std::string_view message) {
    text_.clear();
    const std::string* name;
    long line = pos_.line;
    static const std::string command_line = "<command line>";
    if (!pos_.input_open) {
        name = &command_line;
        line = 0;
    } else if (pos_.levels.empty()) {
        name = &pos_.main_name;
    } else {
        int level = pos_.infiles();
        name = &pos_.levels[level].name;
        if (level > 0 && pos_.chain_id() != old_chain_) {
            text_ += "In file \"";
            text_ += *name;
            text_ += "\",";
            for (int k = level - 1; k >= 0; --k) {
                text_ += "Included from ";
                text_ += pos_.levels[k].name;
                text_ += ':';
                append_decimal(text_, pos_.levels[k].lpos);
                text_ += '\n';
            }
            old_chain_ = pos_.chain_id();
        }
    }
    text_ += *name;
    text_ += ':';
    append_decimal(text_, line);
    text_ += ": ";
    text_ += message;
    text_ += '\n';
    out_.write(text_);
    ++errors_;
}

void Reporter::warning(std::string_view message, long line) {
    text_.clear();
    text_ += pos_.levels.empty() ? pos_.main_name : pos_.levels.back().name;
    text_ += ':';
    append_decimal(text_, line);
    text_ += ": warning: ";
    text_ += message;
    text_ += '\n';
    out_.write(text_);
}

void Reporter::fatal(std::string_view message) {
    error(message);
    throw Fatal{STATUS_FAIL};
}

}  // namespace mekro
