// --notes: what the run tells the Reporter and the label groups of where
// the text of a line came from. None of it runs without the option.
#include <algorithm>

#include "driver/run.hpp"

namespace mekro {

void Run::take_notes() {
    rep_.set_notes(true);
    // Every line goes the general way, where its calls are followed.
    block_lines_ = false;
    expander_.trace(&spans_);
    // A push is noted at the end, where the line of its call is no more
    // the report's.
    labels_.follow_pushes([this](std::size_t at) {
        NotePlace p = place_of(at);
        if (!p.text.empty()) p.text += ", called at " + std::string(rep_.current_name()) + ":" + std::to_string(rep_.current_line());
        return p;
    });
}

void Run::noted_line(std::string_view line, std::size_t first) {
    spans_.clear();
    breaks_.clear();
    const Expander::Result r = expander_.expand(line);
    noted_text_ = r.changed ? expander_.text() : line.substr(0, r.cut);
    // A report from a label group of a body names the body line.
    rep_.context = [this] {
        const NotePlace p = place_of(labels_.group_at());
        if (!p.text.empty()) rep_.note_at(p.file, p.line, p.text.substr(2));
    };
    if (marks_ && !spans_.empty()) {
        body_places();
        bodies_at_ = &bodies_;
    }
    put_read_result(line, r, first);
    rep_.context = nullptr;
    bodies_at_ = nullptr;
}

std::size_t Run::breaks_between(std::size_t from, std::size_t to) {
    if (breaks_.empty() && !spans_.empty()) {
        // Made once for the text, when first asked: the line breaks of a
        // long expansion are counted by search, not scanned again.
        for (std::size_t p = noted_text_.find(LINE_BREAK); p != std::string_view::npos; p = noted_text_.find(LINE_BREAK, p + 1))
            breaks_.push_back(p);
        breaks_.push_back(noted_text_.size() + 1);  // so that it is made once
    }
    const auto at = [this](std::size_t p) { return std::lower_bound(breaks_.begin(), breaks_.end(), p); };
    return static_cast<std::size_t>(at(to) - at(from));
}

BodyPlace Run::body_place(const Expander::Span& s, std::size_t at) {
    const Macro& m = table_[static_cast<std::size_t>(s.index)];
    if (!m.origin) return {m.name, std::string(COMMAND_LINE), 0};
    return {m.name, m.origin->file, m.origin->body_line(breaks_between(s.begin, at))};
}

void Run::body_places() {
    // Output line j of the text is piece j between its line breaks; it came
    // from the first body it holds text of. The spans lie in order, one
    // after another.
    bodies_.clear();
    const std::string_view t = noted_text_;
    auto s = spans_.begin();
    for (std::size_t ps = 0;;) {
        const std::size_t pe = std::min(t.find(LINE_BREAK, ps), t.size());
        while (s != spans_.end() && s->end <= ps) ++s;
        if (s != spans_.end() && s->begin < std::max(pe, ps + 1))
            bodies_.push_back(body_place(*s, std::max(ps, s->begin)));
        else
            bodies_.emplace_back();
        if (pe == t.size()) return;
        ps = pe + 1;
    }
}

const Expander::Span* Run::span_at(std::size_t at) const {
    auto s = std::upper_bound(spans_.begin(), spans_.end(), at, [](std::size_t v, const Expander::Span& e) { return v < e.begin; });
    return s != spans_.begin() && at < (s - 1)->end ? &*(s - 1) : nullptr;
}

NotePlace Run::place_of(std::size_t at) {
    const Expander::Span* s = span_at(at);
    if (s == nullptr || at > noted_text_.size()) return {std::string(rep_.current_name()), rep_.current_line(), {}};
    const BodyPlace b = body_place(*s, at);
    const Macro& m = table_[static_cast<std::size_t>(s->index)];
    if (!m.origin) return {b.file, 0, ", in expansion of " + b.macro + ", defined on the command line"};
    return {b.file, b.line, ", in expansion of " + b.macro + ", defined at " + m.origin->file + ":" + std::to_string(m.origin->line)};
}

void Run::file_note(const std::string& name, const std::string& reason) {
    if (!rep_.notes()) return;
    rep_.note_at(COMMAND_LINE, 0, reason.empty() ? quoted(name) : quoted(name) + ": " + reason);
}

}  // namespace mekro
