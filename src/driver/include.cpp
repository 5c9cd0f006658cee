/*
 * Turns one #include line into an open file handed to the line reader. The name is parsed after
 * macro expansion, and then an ordered list of location patterns is tried until one opens or holds
 * a file that its guard keeps out. In either case open_at pushes the found name on pos_, and
 * include pops it again when the file is not entered, so pushes and pops stay paired. The learn
 * method keeps the text of a file that has ended, under the name it was opened with, and skips
 * uses it on a later #include to avoid opening the file again.
 */
#include "driver/include.hpp"

#include <algorithm>

#include "scan/rules.hpp"
#include "scan/scan.hpp"

namespace mekro {

std::vector<std::string> default_system_includes() {
    return {"/usr/include/c64/%s",       "/usr/include/tarvo/%s", "/usr/local/include/c64/%s",
            "/usr/local/include/tarvo/%s", "/usr/include/%s",       "/usr/local/include/%s"};
}

namespace {

// The location of the names in a folder (not empty): a slash goes between
// the folder and the name unless the folder's name ends in one.
bool is_folder_separator(char c) { return c == '/' || c == '\\'; }

std::string folder_location(std::string_view dir) {
    return std::string(dir) + (is_folder_separator(dir.back()) ? "%s" : "/%s");
}

// A name that no folder goes before: from the root, or from a drive.
bool is_absolute(std::string_view name) {
    return (!name.empty() && is_folder_separator(name[0])) || (name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::vector<std::string> listed_includes(std::string_view folders) {
    std::vector<std::string> locations;
    while (!folders.empty()) {
        // With no ';' left, find gives npos and min turns that into the whole rest. "a;;b" gives
        // "a/%s", then an empty item at end 0 that adds nothing, then "b/%s".
        const std::size_t end = std::min(folders.find(';'), folders.size());
        if (end > 0) locations.push_back(folder_location(folders.substr(0, end)));
        // The last item has no ';' after it, so end + 1 would be past the end, which remove_prefix
        // does not allow.
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return locations;
}

std::vector<std::string> library_includes(const std::string& program_folder) {
    if (program_folder.empty()) return {};
    return {folder_location(program_folder + "/../share/mekro/include"),
            folder_location(program_folder + "/share/mekro/include")};
}

void Includer::search_last(const std::vector<std::string>& locations) {
    system_includes_.insert(system_includes_.end(), locations.begin(), locations.end());
}

void Includer::search_first(const std::vector<std::string>& dirs) {
    // These folders are also kept apart in first_, because open_quoted adds them alone, without
    // the other system locations.
    first_.clear();
    for (const std::string& dir : dirs) first_.push_back(folder_location(dir));
    system_includes_.insert(system_includes_.begin(), first_.begin(), first_.end());
}

std::unique_ptr<InputFile> Includer::open(const std::string& name) {
    auto f = fs_.open_read(name);
    // The output is known by its identity, not its name, so another path to the same file is
    // caught too.
    const bool output = f && f->id() == output_id;
    // From here it counts as a failed open: on_open is not told, and open_at goes on to the next
    // location.
    if (output) f.reset();
    if (f && on_open) on_open(name, f->id());
    if (!f && rep_.notes()) tried_.push_back(quoted(name) + ": " + (output ? "it is the output file" : fs_.failure()));
    return f;
}

void Includer::learn(std::string_view text, const InputFile& file) {
    // The ending file's name must still be the last of the chain here, so learn has to run before
    // that name is popped.
    const std::string& location = pos_.chain().back();
    const FileVersion version = file.version();
    // Without a valid identity a later version could not be compared, so an older entry under this
    // name is dropped as well.
    if (!version.id.valid) {
        if (auto at = guarded_.find(location); at != guarded_.end()) {
            kept_ -= at->second.text.size();
            guarded_.erase(at);
        }
        return;
    }
    Guarded& k = guarded_[location];
    // The entry may be an old one whose text is about to be replaced: its bytes leave the count
    // first. A new entry has an empty text and takes off 0.
    kept_ -= k.text.size();
    k = {version, {}, false, std::nullopt};
    // Past KEPT_TEXT bytes kept, a text is looked at now.
    if (kept_ + text.size() > KEPT_TEXT) {
        k.guard = find_guard(text);
        k.looked = true;
        return;
    }
    k.text = text;
    kept_ += text.size();
}

bool Includer::skips(const std::string& location) {
    // Past the last level the #include ends the run.
    if (reader_.depth() >= MAX_LEVELS) return false;
    const auto at = guarded_.find(location);
    if (at == guarded_.end()) return false;
    Guarded& k = at->second;
    if (!k.looked) {
        k.guard = find_guard(k.text);
        k.looked = true;
        kept_ -= k.text.size();
        // The swap gives the memory back; clear() could keep the capacity, and kept_ would then
        // count too little.
        std::string().swap(k.text);
    }
    // The file system is asked last, only for a file that the guard would keep out.
    return k.guard && guard_holds(*k.guard) && fs_.version(location) == k.version;
}

std::unique_ptr<InputFile> Includer::open_at(const std::vector<std::string>& locations, const std::string& name) {
    std::string candidate;
    for (const std::string& format : locations) {
        candidate.clear();
        // The last "%s": a folder's name may hold one too.
        std::size_t at = format.rfind("%s");
        // A location without "%s" is itself the file, whatever the name.
        if (at == std::string::npos) {
            candidate = format;
        } else {
            candidate.append(format, 0, at);
            candidate += name;
            // For "/usr/include/c64/%s" and "a.inc", at is 17: 17 characters, the name, and then
            // what follows the two of "%s", here nothing.
            candidate.append(format, at + 2);
        }
        // A guarded file ends the search just as an opened one does; going on could find another
        // file of that name in a later location.
        if (find_guard && skips(candidate)) {
            pos_.push_source_file(candidate);
            skipped_ = true;
            return nullptr;
        }
        if (auto f = open(candidate)) {
            pos_.push_source_file(candidate);
            return f;
        }
    }
    return nullptr;
}

std::unique_ptr<InputFile> Includer::open_quoted(const std::string& name) {
    std::vector<std::string> locations{"%s"};
    if (beside_ && !is_absolute(name) && !pos_.chain().empty()) {
        // The including file's folder, when its name has one.
        const std::string& includer = pos_.chain().back();
        std::size_t dir = includer.size();
        while (dir > 0 && !is_folder_separator(includer[dir - 1])) --dir;
        // "src/a/b.inc" leaves dir at 6 and gives "src/a/%s". For a plain "b.inc" dir is 0 and
        // nothing is added, since "%s" already covers that folder.
        if (dir > 0) locations.insert(locations.begin(), includer.substr(0, dir) + "%s");
        locations.insert(locations.end(), first_.begin(), first_.end());
    }
    return open_at(locations, name);
}

void Includer::include(std::string& line, std::size_t pos) {
    std::size_t q = nextchar(line, pos);
    // A macro may supply the name with its quotes, so the line's end and the opening character are
    // tested only after this.
    expander_.process_line(line, q);
    if (q >= line.size()) {
        rep_.error("missing filename");
        return;
    }
    char open_c = line[q];
    if (open_c != lex::QUOTE && open_c != '<') {
        rep_.error("'\"' or '<' expected");
        return;
    }
    const char close_c = open_c == lex::QUOTE ? lex::QUOTE : '>';
    std::size_t start = q + 1;
    std::size_t end = line.find(close_c, start);
    bool unterminated = end == std::string::npos;
    if (unterminated) {
        rep_.error("unterminated filename in #include");
        // The rest of the line is taken as the name, so the file is still looked for after the
        // report.
        end = line.size();
    }
    std::string name = line.substr(start, end - start);

    std::unique_ptr<InputFile> f;
    tried_.clear();
    skipped_ = false;
    f = open_c == lex::QUOTE ? open_quoted(name) : open_at(system_includes_, name);
    if (!f && !skipped_) {
        rep_.error("can't open include file \"" + name + "\"", [&] {
            if (tried_.empty()) rep_.note("no folder to look for " + quoted(name) + " in");
            for (const std::string& t : tried_) rep_.note(t);
        });
        // Nothing was pushed, so nothing is popped.
        return;
    }
    if (!unterminated) {
        std::size_t t = nextchar(line, end + 1);
        if (t < line.size())
            rep_.error("syntax", [&] { rep_.note(expected("the end of the line after the file name", line, t)); });
    }
    // A skipped file leaves f null, so skipped_ has to be tested before f->id().
    if (skipped_ || std::find(once_.begin(), once_.end(), f->id()) != once_.end()) {
        pos_.pop_source_file();
        return;
    }
    reader_.enter(std::move(f), std::move(name));
}

}  // namespace mekro
