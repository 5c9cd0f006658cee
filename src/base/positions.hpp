// Where the input stands: the stack of open source files with their line
// numbers, and the chain of source names that line marks and reports name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mekro {

inline constexpr int MAX_LEVELS = 5;  // the main file and four included files

// One open source file as diagnostics see it.
struct Level {
    std::string name;
    long long lpos = 0;  // line of the #include by which this level entered the next
};

// The line reader alone enters and leaves levels (input/reader.hpp), beside
// the open files it reads them from.
class Positions {
public:
    std::vector<Level> levels;  // levels[infiles()] is the current file
    long long line = 0;
    bool input_open = false;    // the main file has been opened
    std::string main_name;

    int infiles() const { return static_cast<int>(levels.size()) - 1; }
    Level& current() { return levels.back(); }

    void push_source_file(const std::string& name);
    void pop_source_file();
    // The names of the source-name stack, the main file first.
    const std::vector<std::string>& chain() const { return chain_; }
    // The same number for stacks of the same names, another one for other
    // names; 0 for the empty stack. Worked out when asked for, once after
    // each change of the stack: reports ask, and most runs make none.
    unsigned chain_id() const;
    // Another number after each push and each pop: while it stays, so does
    // the stack.
    std::uint64_t chain_version() const { return version_; }

private:
    std::vector<std::string> chain_;
    std::uint64_t version_ = 0;
    mutable std::uint64_t named_version_ = 0;  // the version chain_id_ is of
    mutable unsigned chain_id_ = 0;
    mutable std::unordered_map<std::string, unsigned> chain_ids_{{std::string(), 0}};
};

}  // namespace mekro
