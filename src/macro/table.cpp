#include "macro/table.hpp"

#include <algorithm>
#include <cstring>

namespace mekro {

namespace {
unsigned char first_byte(std::string_view name) { return name.empty() ? 0 : static_cast<unsigned char>(name[0]); }
std::uint64_t length_bit(std::string_view name) { return std::uint64_t{1} << (name.size() & 63); }
constexpr unsigned char LAST_PARAM = PARAM_BASE + MAX_PARAMS - 1;
// Calls f with the position of each parameter byte of a padded body, found
// sixteen bytes at a time.
template <class F>
void each_param(const std::string& body, F f) {
    const auto param = [](auto x) { return detail::in_range(x, PARAM_BASE, LAST_PARAM); };
    const char* p = body.data();
    const std::size_t n = body.size();
    for (std::size_t b = detail::first_hit_padded(p, n, param); b < n; b += 1 + detail::first_hit_padded(p + b + 1, n - b - 1, param))
        f(b);
}
// Whether a '%' stands in a padded body.
bool has_percent(const std::string& body) {
    return detail::first_hit_padded(body.data(), body.size(), [](auto x) { return detail::class_hit<bytes::PERCENT>(x); }) < body.size();
}
// The expander copies a body in blocks that may read past its end: zeros
// are kept there, in the body's one allocation.
void pad(std::string& body) {
    const std::size_t size = body.size();
    if (body.capacity() < size + TextBuffer::READABLE || body.capacity() > 2 * (size + TextBuffer::READABLE)) {
        std::string room;
        room.reserve(size + TextBuffer::READABLE);
        room.assign(body);
        body.swap(room);
    }
    body.append(TextBuffer::READABLE, '\0');
    body.resize(size);
}
}  // namespace

void MacroTable::index(std::size_t k) {
    const Macro& m = entries_[k];
    const std::string& name = m.name;
    const std::size_t n = name.size();
    Callee c;
    c.key = padded_key(name);
    c.hash = n <= KEY ? hash_key(c.key, n) : hash(name);
    const unsigned char first = first_byte(name);
    if (may_name(first, n) && (n <= KEY ? find_key(c.key, n, c.hash) : find_long(name, c.hash)) != nullptr) {
        // An earlier entry of the name stays first.
        slot_of_[k] = HIDDEN;
        ++hidden_;
        return;
    }
    if ((slots_.size() < QUARTER_SLOTS ? 2 : 4) * (used_ + 1) > slots_.size()) grow();
    // A name only widens the range of first bytes; none yet: the range is
    // its first byte alone.
    const bool none = first_high_ == 0 && lengths_[0] == 0;
    lengths_[first] |= length_bit(name);
    first_low_ = none ? first : std::min(first_low_, first);
    first_high_ = none ? first : std::max(first_high_, first);
    c.index = static_cast<int>(k);
    c.size = static_cast<std::uint32_t>(n);
    c.special = m.args.any();
    // A special entry takes the way of a body without parameters, where it
    // is told apart (Expander::expand_call).
    c.parcount = c.special ? 0 : static_cast<std::uint8_t>(m.parcount);
    c.percent = m.percent;
    slot_of_[k] = static_cast<std::uint32_t>(place(c));
    ++used_;
}

std::size_t MacroTable::place(const Callee& c) {
    std::size_t slot = c.hash & mask_;
    while (slots_[slot].index >= 0) slot = next_slot(slot);
    slots_[slot] = c;
    return slot;
}

void MacroTable::grow() {
    const std::vector<Callee> old = std::move(slots_);
    slots_ = std::vector<Callee>(old.empty() ? MIN_SLOTS : 2 * old.size());
    mask_ = slots_.size() - 1;
    for (const Callee& c : old)
        if (c.index >= 0) slot_of_[static_cast<std::size_t>(c.index)] = static_cast<std::uint32_t>(place(c));
}

void MacroTable::erase_slot(std::size_t slot) {
    std::size_t hole = slot;
    for (std::size_t j = next_slot(hole); slots_[j].index >= 0; j = next_slot(j)) {
        // The slot at j may fill the hole when its home lies at or before
        // the hole, going round the table.
        const std::size_t home = slots_[j].hash & mask_;
        if (((j - home) & mask_) >= ((j - hole) & mask_)) {
            slots_[hole] = slots_[j];
            slot_of_[static_cast<std::size_t>(slots_[hole].index)] = static_cast<std::uint32_t>(hole);
            hole = j;
        }
    }
    slots_[hole] = Callee{};
    --used_;
}

void MacroTable::drop_lengths(std::string_view name) {
    const unsigned char first = first_byte(name);
    for (const Macro& m : entries_)
        if (first_byte(m.name) == first) return;
    lengths_[first] = 0;
    first_bytes();
}

void MacroTable::first_bytes() {
    unsigned low = 256, high = 0;
    for (unsigned c = 0; c < 256; ++c) {
        if (lengths_[c] == 0) continue;
        low = std::min(low, c);
        high = c;
    }
    first_low_ = static_cast<unsigned char>(low == 256 ? 0 : low);
    first_high_ = static_cast<unsigned char>(high);
}

void MacroTable::append(std::string name, std::string body, int parcount, MacroArgs args,
                        std::shared_ptr<const MacroOrigin> origin) {
    pad(body);
    // A default may bring a '%' in.
    bool percent = has_percent(body);
    for (const auto& d : args.defaults) percent |= d && d->find(MEKRO_RULES.group) != std::string::npos;
    std::size_t count = 0;
    // Only formal names become parameter bytes: a body without parameters
    // holds none.
    if (parcount != 0) each_param(body, [&](std::size_t) { ++count; });
    std::vector<std::uint32_t> refs;
    if (count != 0) {
        refs.reserve(count);
        each_param(body, [&](std::size_t b) { refs.push_back(static_cast<std::uint32_t>(b)); });
    }
    if (entries_.empty()) {
        entries_.reserve(FIRST_ENTRIES);
        slot_of_.reserve(FIRST_ENTRIES);
    }
    entries_.emplace_back(std::move(name), std::move(body), parcount, std::move(refs), percent, std::move(args), std::move(origin));
    line_macros_ += entries_.back().args.lines;
    slot_of_.push_back(HIDDEN);
    index(entries_.size() - 1);
}

void MacroTable::remove(std::size_t k) {
    const std::size_t slot = slot_of_[k];
    if (slot != HIDDEN)
        erase_slot(slot);
    else
        --hidden_;
    line_macros_ -= entries_[k].args.lines;
    const std::string name = std::move(entries_[k].name);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(k));
    slot_of_.erase(slot_of_.begin() + static_cast<std::ptrdiff_t>(k));
    for (std::size_t j = k; j < entries_.size(); ++j)
        if (slot_of_[j] != HIDDEN) --slots_[slot_of_[j]].index;
    if (slot != HIDDEN && hidden_ != 0) {
        // The next entry of the same name, if any, is the first one now.
        for (std::size_t j = k; j < entries_.size(); ++j) {
            if (entries_[j].name != name) continue;
            --hidden_;
            index(j);
            break;
        }
    }
    drop_lengths(name);
}

}  // namespace mekro
