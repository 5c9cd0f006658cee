#include "base/error.hpp"

#include "base/decimal.hpp"

namespace mekro {

template <class Put>
void Reporter::compose(Put put, std::string_view message) {
    std::string_view name = COMMAND_LINE;
    long long line = 0;
    char num[DECIMAL_ROOM];
    auto decimal = [&](long long v) { return std::string_view(num, static_cast<std::size_t>(put_decimal(num, v) - num)); };
    if (pos_.input_open) {
        line = pos_.line;
        if (pos_.levels.empty()) {
            name = pos_.main_name;
        } else {
            int level = pos_.infiles();
            name = pos_.levels[level].name;
            if (level > 0 && pos_.chain_id() != old_chain_) {
                put("In file \"");
                put(name);
                put("\",");
                for (int k = level - 1; k >= 0; --k) {
                    put("Included from ");
                    put(pos_.levels[k].name);
                    put(":");
                    put(decimal(pos_.levels[k].lpos));
                    put("\n");
                }
                old_chain_ = pos_.chain_id();
            }
        }
    }
    put(name);
    put(":");
    put(decimal(line));
    put(": ");
    put(message);
    put("\n");
}

void Reporter::error(std::string_view message) {
    // A report is one write.
    text_.clear();
    compose([this](std::string_view piece) { text_ += piece; }, message);
    out_.write(text_);
    ++errors_;
}

void Reporter::out_of_memory() {
    compose([this](std::string_view piece) { out_.write(piece); }, "out of memory");
    ++errors_;
}

void Reporter::warning(std::string_view message, long long line) {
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
