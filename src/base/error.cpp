/*
 * Builds each message as file:line: text and writes it to out_, counting errors but not warnings
 * or notes. The calls nest: fatal runs error and then throws, and error runs report and then adds
 * context notes if notes_ is on. Places come from pos_ as it stands at the call, so report before
 * moving on in the input.
 */
#include "base/error.hpp"

#include "base/decimal.hpp"

namespace mekro {

template <class Put>
void Reporter::compose(Put put, std::string_view message) {
    std::string_view name = COMMAND_LINE;
    long long line = 0;
    char num[DECIMAL_ROOM];
    // The view points into num, which the next call overwrites, so put each number before making
    // another.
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

void Reporter::report(std::string_view message) {
    // A report is one write.
    text_.clear();
    compose([this](std::string_view piece) { text_ += piece; }, message);
    out_.write(text_);
    ++errors_;
    if (notes_) {
        place_name_ = pos_.input_open ? current_name() : COMMAND_LINE;
        place_line_ = pos_.input_open ? pos_.line : 0;
    }
}

void Reporter::error(std::string_view message) {
    report(message);
    if (notes_) context_notes();
}

std::string_view Reporter::current_name() const {
    return pos_.levels.empty() ? std::string_view(pos_.main_name) : std::string_view(pos_.levels.back().name);
}

// text_ is overwritten first, so no argument may be a view into it.
void Reporter::write_at(std::string_view file, long long line, std::string_view kind, std::string_view text) {
    text_.assign(file);
    text_ += ':';
    append_decimal(text_, line);
    text_ += kind;
    text_ += text;
    text_ += '\n';
    out_.write(text_);
}

void Reporter::note_at(std::string_view file, long long line, std::string_view text) {
    if (notes_) write_at(file, line, ": note: ", text);
}

void Reporter::context_notes() {
    // A file of an angle include is named as it was asked for; the chain
    // of source names holds the name it was opened under.
    const int level = pos_.infiles();
    // The size check keeps the index valid when the chain is shorter than the levels.
    if (pos_.input_open && level > 0 && static_cast<std::size_t>(level) < pos_.chain().size()) {
        const std::string& opened = pos_.chain()[static_cast<std::size_t>(level)];
        const std::string& name = pos_.levels[static_cast<std::size_t>(level)].name;
        if (opened != name) note(quoted(name) + " is the file " + quoted(opened));
    }
    if (context) context();
}

// Pieces go straight to out_, since gathering them in text_ could need to allocate again. No place
// is recorded and no notes follow.
void Reporter::out_of_memory() {
    compose([this](std::string_view piece) { out_.write(piece); }, "out of memory");
    ++errors_;
}

void Reporter::warning(std::string_view message, long long line) { write_at(current_name(), line, ": warning: ", message); }

void Reporter::fatal(std::string_view message) {
    error(message);
    throw Fatal{STATUS_FAIL};
}

}  // namespace mekro
