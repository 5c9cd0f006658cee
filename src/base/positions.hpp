// Where the input stands: the stack of open source files with their line
// numbers, and the stack of source names that yields the pedigree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fs.hpp"

namespace mekro {

inline constexpr int MAX_LEVELS = 5;  // the main file and four included files

// One open source file. The reader keeps its block buffer here.
struct Level {
    std::unique_ptr<InputFile> file;
    std::string name;   // as diagnostics show it
    long lpos = 0;      // line of the #include by which this level entered the next
    std::vector<char> buf;
    char* data = nullptr;   // the block: page-aligned, inside buf
    std::size_t pos = 0, end = 0;
    int pushed = -1;    // a byte handed back to begin the next line
    bool eof = false;
};

class Positions {
public:
    std::vector<Level> levels;  // levels[infiles()] is the current file
    long line = 0;
    bool input_open = false;    // the main file has been opened
    bool input_done = false;    // the main file has ended
    std::string main_name;

    int infiles() const { return static_cast<int>(levels.size()) - 1; }
    Level& current() { return levels.back(); }

    void pushSourceFile(const std::string& name);
    void popSourceFile();
    // ",inner,...,main"; rebuilt only when the stack has changed.
    const std::string& getSourceFile();
    std::size_t sf_count() const { return sf_name_.size(); }

private:
    std::vector<std::string> sf_name_;
    std::string sourcePedigree_;
    bool dirty_ = true;
};

}  // namespace mekro
