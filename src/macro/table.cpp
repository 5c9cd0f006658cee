#include "macro/table.hpp"

namespace mekro {

std::size_t MacroTable::Hash::operator()(std::string_view s) const noexcept {
    // FNV-1a: names are short, and this stays cheap on every word of a line.
    std::size_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void MacroTable::append(std::string name, std::string body, int parcount) {
    index_.try_emplace(name, entries_.size());  // an earlier entry of the name stays first
    entries_.push_back(Macro{std::move(name), std::move(body), parcount});
}

void MacroTable::remove(std::size_t k) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(k));
    reindex();
}

void MacroTable::reindex() {
    index_.clear();
    for (std::size_t k = 0; k < entries_.size(); ++k) index_.try_emplace(entries_[k].name, k);
}

}  // namespace mekro
