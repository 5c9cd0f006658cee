#include "macro/table.hpp"

namespace mekro {

void MacroTable::index(std::size_t k) {
    const std::string& name = entries_[k].name;
    if (search_def(name) != NO_MATCH) return;  // an earlier entry of the name stays first
    const unsigned char first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    lengths_[first] |= std::uint64_t{1} << (name.size() & 63);
    const std::uint32_t h = hash(name);
    std::size_t slot = h & (SLOTS - 1);
    while (slots_[slot].index >= 0) slot = (slot + 1) & (SLOTS - 1);
    slots_[slot] = Slot{h, static_cast<int>(k)};
}

void MacroTable::append(std::string name, std::string body, int parcount) {
    entries_.push_back(Macro{std::move(name), std::move(body), parcount});
    index(entries_.size() - 1);
}

void MacroTable::remove(std::size_t k) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(k));
    reindex();
}

void MacroTable::reindex() {
    slots_.assign(SLOTS, Slot{});
    std::fill(std::begin(lengths_), std::end(lengths_), 0);
    for (std::size_t k = 0; k < entries_.size(); ++k) index(k);
}

}  // namespace mekro
