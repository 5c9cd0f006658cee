// The macro table: every defined macro in definition order, with a lookup
// that finds the earliest entry of a name in constant time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scan/scan.hpp"

namespace mekro {

inline constexpr std::size_t MAX_DEFS = 300;
inline constexpr int MAX_PARAMS = 10;

// Body encoding: byte 1 separates the lines of a multi-line body, bytes 2 to
// 11 stand for parameters 1 to 10.
inline constexpr char LINE_BREAK = '\1';
inline constexpr unsigned char PARAM_BASE = 2;

struct Macro {
    std::string name;
    std::string body;
    int parcount = 0;
};

class MacroTable {
public:
    std::size_t defcount() const { return entries_.size(); }
    const Macro& operator[](std::size_t k) const { return entries_[k]; }

    // Index of the first entry named exactly name, or NO_MATCH.
    std::size_t search_def(std::string_view name) const {
        if (index_.empty()) return NO_MATCH;
        auto it = index_.find(name);
        return it == index_.end() ? NO_MATCH : it->second;
    }

    void append(std::string name, std::string body, int parcount);
    // Removes entry k; later entries move down one place.
    void remove(std::size_t k);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept;
    };
    void reindex();
    std::vector<Macro> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace mekro
