// Assembler messages mapped back to the sources: the line markers of a
// file mekro wrote tell for each of its lines the source file and line it
// came from, and every position in that file that a message names is
// replaced by that source position.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/fs.hpp"
#include "output/marks.hpp"

namespace mekro {

struct SourcePosition {
    const std::string* file = nullptr;  // null: the line has no source position
    long line = 0;
};

class PositionMap {
public:
    // text: the whole output file.
    explicit PositionMap(std::string_view text);

    // Where line n (from 1) of the output came from.
    SourcePosition find(long n) const;
    // The body mark (--notes) of line n: the macro body it came from; null
    // when it came from none.
    const BodyPlace* body(long n) const;

private:
    struct Entry {
        long at;  // line of the marker in the output
        std::size_t file;
        long line;
        bool counts_on;
    };
    std::vector<Entry> entries_;
    std::unordered_map<long, BodyPlace> bodies_;  // by output line
    std::vector<std::string> files_;
    std::unordered_map<std::string, std::size_t> index_;
};

// Rewrites messages that name positions in one output file.
class MessageMapper {
public:
    // name: the output file as given on the command line.
    MessageMapper(std::string name, const PositionMap& map);

    // One message line, without its line end. notes, when given, is told
    // a line "note: in expansion of M, body line F:L" for each position
    // mapped whose line a macro body brought.
    std::string rewrite(std::string_view line, std::string* notes = nullptr) const;

private:
    // Where the file name that ends at e in line begins; npos when the
    // name there is not the output file's.
    std::size_t name_start(std::string_view line, std::size_t p, std::size_t e) const;

    std::string name_, base_;
    const PositionMap& map_;
};

}  // namespace mekro

namespace mekro {

// --map: the messages on standard input go to console, positions in the
// output files named mapped back, each by its own marks; with notes, a
// note under a message for each body line it names. Returns the exit
// status: 0, or 255 when an output file cannot be read.
int map_messages(FileSystem& fs, Console& console, const std::vector<std::string>& names, bool notes);

}  // namespace mekro
