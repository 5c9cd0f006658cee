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
    labels_.follow_pushes([this](std::size_t at) { return place_of(at); });
}

void Run::noted_line(std::string_view line, std::size_t first) {
    spans_.clear();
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

void Run::body_places() {
    // Output line j of the text is piece j between its line breaks; it came
    // from the first body it holds text of.
    bodies_.clear();
    const std::string_view t = noted_text_;
    for (std::size_t ps = 0;;) {
        const std::size_t pe = std::min(t.find(LINE_BREAK, ps), t.size());
        BodyPlace& b = bodies_.emplace_back();
        for (const Expander::Span& s : spans_) {
            if (!(ps < s.end && s.begin < std::max(pe, ps + 1))) continue;
            const std::size_t from = std::max(ps, s.begin);
            const Macro& m = table_[static_cast<std::size_t>(s.index)];
            const auto k = static_cast<std::size_t>(std::count(t.begin() + static_cast<std::ptrdiff_t>(s.begin),
                                                               t.begin() + static_cast<std::ptrdiff_t>(from), LINE_BREAK));
            b = m.origin ? BodyPlace{m.name, m.origin->file, m.origin->body_line(k)} : BodyPlace{m.name, std::string(COMMAND_LINE), 0};
            break;
        }
        if (pe == t.size()) return;
        ps = pe + 1;
    }
}

const Expander::Span* Run::span_at(std::size_t at) const {
    for (const Expander::Span& s : spans_)
        if (at >= s.begin && at < s.end) return &s;
    return nullptr;
}

NotePlace Run::place_of(std::size_t at) const {
    NotePlace here{std::string(rep_.current_name()), rep_.current_line(), {}};
    const Expander::Span* s = span_at(at);
    if (s == nullptr || at > noted_text_.size()) return here;
    const Macro& m = table_[static_cast<std::size_t>(s->index)];
    const auto k = static_cast<std::size_t>(
        std::count(noted_text_.begin() + static_cast<std::ptrdiff_t>(s->begin),
                   noted_text_.begin() + static_cast<std::ptrdiff_t>(at), LINE_BREAK));
    if (!m.origin) return {std::string(COMMAND_LINE), 0, ", in expansion of " + m.name + ", defined on the command line"};
    const std::string defined = m.origin->file + ":" + std::to_string(m.origin->line);
    return {m.origin->file, m.origin->body_line(k), ", in expansion of " + m.name + ", defined at " + defined};
}

void Run::file_note(const std::string& name, const std::string& reason) {
    if (!rep_.notes()) return;
    rep_.note_at(COMMAND_LINE, 0, reason.empty() ? quoted(name) : quoted(name) + ": " + reason);
}

}  // namespace mekro
