// The #include directive: "name" opened as written, <name> searched for
// under the system include locations.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "input/reader.hpp"
#include "macro/expand.hpp"

namespace mekro {

// Where <name> is looked for, in order; "%s" stands for the name.
std::vector<std::string> default_system_includes();

// The locations of the folders of a list with ';' between them (as
// MEKRO_INCLUDE holds them on Windows), in order; an empty item names no
// folder.
std::vector<std::string> listed_includes(std::string_view folders);

// The locations of mekro's own library (<mekro/struct.inc>) for a program
// in that folder: share/mekro/include above it, where it is installed, and
// beside it, where the build puts it. None when the folder is not known.
std::vector<std::string> library_includes(const std::string& program_folder);

// A file that is one #ifndef block, blank lines and bare remarks aside,
// and does nothing at all in disabled text (Dispatcher::whole_guard).
// Included while its name is defined, it is the same as no file.
struct Guard {
    std::string name;  // of the #ifndef
    int depth = 0;     // the most blocks open in it at once, its own counted
};

class Includer {
public:
    Includer(FileSystem& fs, Positions& pos, Reporter& rep, LineReader& reader, Expander& expander,
             std::vector<std::string> system_includes)
        : fs_(fs), pos_(pos), rep_(rep), reader_(reader), expander_(expander),
          system_includes_(std::move(system_includes)) {}

    // Folders searched for <name> before the other locations, in this order.
    void search_first(const std::vector<std::string>& dirs);
    // Locations searched for <name> after every other one, in this order.
    void search_last(const std::vector<std::string>& locations);
    // From now on "name" is looked for beside the including file first, then
    // as written, then in the folders of search_first, as assemblers look
    // for their includes.
    void search_beside() { beside_ = true; }

    // #include in enabled text; pos is just after the keyword.
    void include(std::string& line, std::size_t pos);

    // When both are set, a file that has been read whole (learn) is not
    // opened again where it would be read next when find_guard finds its
    // guard in its text, guard_holds says the guard keeps it out, and the
    // file system shows the same version of it. Its text is looked at the
    // first time it is included again.
    std::function<std::optional<Guard>(std::string_view text)> find_guard;
    std::function<bool(const Guard&)> guard_holds;
    // The included file that is ending has been read whole: text.
    void learn(std::string_view text, const InputFile& file);
    // #once: later includes of the current file, by its identity, are
    // skipped.
    void once() { once_.push_back(reader_.current_id()); }

    // The file being written: never read as an include.
    FileId output_id;
    // Told the name and identity of each file an #include opens, when set.
    std::function<void(const std::string&, FileId)> on_open;

private:
    std::unique_ptr<InputFile> open(const std::string& name);
    // Opens "name" and pushes the name it was opened under; null when it
    // cannot be opened.
    std::unique_ptr<InputFile> open_quoted(const std::string& name);
    // The first of locations that opens name, "%s" in each standing for it;
    // its name is pushed. A location that holds a guarded file that is kept
    // out is taken as found: its name is pushed, null is returned and
    // skipped_ is set.
    std::unique_ptr<InputFile> open_at(const std::vector<std::string>& locations, const std::string& name);
    bool skips(const std::string& location);

    FileSystem& fs_;
    Positions& pos_;
    Reporter& rep_;
    LineReader& reader_;
    Expander& expander_;
    std::vector<std::string> system_includes_;
    std::vector<std::string> first_;  // the locations of search_first
    bool beside_ = false;
    std::vector<FileId> once_;  // the files that hold a #once
    // By the name each was opened under.
    struct Guarded {
        FileVersion version;
        std::string text;  // until it has been looked at
        bool looked = false;
        std::optional<Guard> guard;
    };
    std::unordered_map<std::string, Guarded> guarded_;
    static constexpr std::size_t KEPT_TEXT = 1 << 20;
    std::size_t kept_ = 0;  // the bytes of the texts in guarded_
    bool skipped_ = false;
    // With --notes, each name the #include tried and why it failed.
    std::vector<std::string> tried_;
};

}  // namespace mekro
