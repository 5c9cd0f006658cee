// Files held in memory, for tests and the fuzzer.
#include "base/fs.hpp"

#include <algorithm>
#include <cstring>
#include <functional>

namespace mekro {

namespace {

// The hash stands in the written field, so a text replaced by another of the same length still
// gives a different version, short of a hash collision.
FileVersion text_version(FileId id, const std::string& text) {
    return {id, text.size(), static_cast<long long>(std::hash<std::string>()(text)), 0};
}

class MemoryInput : public InputFile {
public:
    // The text is a copy, so a later create() or commit() on the same name does not change what an
    // open reader returns.
    MemoryInput(std::string data, FileId id, std::size_t max_read)
        : data_(std::move(data)), id_(id), max_read_(max_read) {}
    // Standard input comes with an invalid id and so gets an empty version, which compares unequal
    // even to itself.
    FileVersion version() const override { return id_.valid ? text_version(id_, data_) : FileVersion{}; }
    long read(char* buf, std::size_t n) override {
        if (max_read_ != 0) n = std::min(n, max_read_);
        // pos_ never passes the end, so the subtraction cannot wrap. With 10 bytes, max_read 4 and
        // n 8, successive reads return 4, 4, 2 and then 0 for the end.
        std::size_t k = std::min(n, data_.size() - pos_);
        std::memcpy(buf, data_.data() + pos_, k);
        pos_ += k;
        return static_cast<long>(k);
    }
    FileId id() const override { return id_; }

private:
    std::string data_;
    std::size_t pos_ = 0;
    FileId id_;
    std::size_t max_read_;
};

// Appends to a string while the limit allows.
bool append_within(std::string& to, const char* data, std::size_t n, std::size_t limit) {
    // Testing n first keeps limit - n from wrapping. With limit 10 and 7 bytes held, 3 more fit (7
    // > 7 is false) and 4 are refused (7 > 6), with nothing appended.
    if (n > limit || to.size() > limit - n) return false;
    to.append(data, n);
    return true;
}

class MemoryOutput : public OutputFile {
public:
    // target is a string inside the files map. Adding other names leaves the reference good, but
    // erasing this entry while the output lives would leave it dangling.
    MemoryOutput(std::string& target, FileId id, std::size_t limit, std::size_t reserve)
        : target_(target), id_(id), limit_(limit) {
        target_.reserve(reserve);
    }
    bool write(const char* data, std::size_t n) override { return append_within(target_, data, n, limit_); }
    bool commit() override { return true; }
    void discard() override {}
    FileId id() const override { return id_; }
    bool in_place() const override { return true; }

private:
    std::string& target_;
    FileId id_;
    std::size_t limit_;
};

// Held apart until commit() puts it under its name. Its place among the
// files is made beforehand, so that putting it there allocates nothing.
class MemoryReplacement : public OutputFile {
public:
    using Files = std::map<std::string, std::string>;
    // A map node is built through a one-entry map and taken out of it, so the key and the reserved
    // text are already allocated when commit() runs.
    MemoryReplacement(Files& files, const std::string& name, FileId id, std::size_t limit, std::size_t reserve)
        : files_(files), node_(Files{{name, std::string()}}.extract(name)), id_(id), limit_(limit) {
        node_.mapped().reserve(reserve);
    }
    bool write(const char* data, std::size_t n) override {
        // One refused write marks the whole output failed: later writes return false even if they
        // fit, and commit() leaves files untouched.
        if (!append_within(node_.mapped(), data, n, limit_)) failed_ = true;
        return !failed_;
    }
    bool commit() override {
        if (failed_) return false;
        auto it = files_.find(node_.key());
        // An existing entry keeps its node and only receives the text; a new name takes the
        // prepared node, which leaves node_ empty.
        if (it != files_.end())
            it->second = std::move(node_.mapped());
        else
            files_.insert(std::move(node_));
        return true;
    }
    void discard() override {}
    FileId id() const override { return id_; }
    bool in_place() const override { return false; }

private:
    Files& files_;
    Files::node_type node_;
    FileId id_;
    std::size_t limit_;
    bool failed_ = false;
};

}  // namespace

FileId MemoryFileSystem::name_id(const std::string& name) {
    // emplace keeps an existing entry, so a name has one number for good, even if its file is
    // erased and made again. The first name gets 1, the next 2.
    auto it = ids_.emplace(name, ids_.size() + 1).first;
    return {1, it->second, true};
}

std::unique_ptr<InputFile> MemoryFileSystem::open_read(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end() || (!name.empty() && name.back() == '/')) return nullptr;
    ++opens;
    return std::make_unique<MemoryInput>(it->second, name_id(name), max_read);
}

std::unique_ptr<OutputFile> MemoryFileSystem::create(const std::string& name) {
    if (!name.empty() && name.back() == '/') return nullptr;
    // The entry exists, and any old text is gone, from this moment, before a byte is written.
    std::string& target = files[name];
    target.clear();
    return std::make_unique<MemoryOutput>(target, name_id(name), output_limit, output_reserve);
}

std::unique_ptr<OutputFile> MemoryFileSystem::replace(const std::string& name) {
    if (!name.empty() && name.back() == '/') return nullptr;
    // The file being written is not yet the one at the name.
    return std::make_unique<MemoryReplacement>(files, name, name_id(name + "\n(new)"), output_limit, output_reserve);
}

bool MemoryFileSystem::same_file(const std::string& a, const std::string& b) {
    // Identity goes by name alone, and a name without a file is not even the same as itself.
    return a == b && files.count(a) != 0;
}

FileStat MemoryFileSystem::stat(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return {};
    auto t = mtimes.find(name);
    return {it->second.size(), t == mtimes.end() ? 0 : t->second, true};
}

std::unique_ptr<InputFile> MemoryFileSystem::open_stdin() {
    return std::make_unique<MemoryInput>(standard_input, FileId{}, max_read);
}

FileId MemoryFileSystem::id_of(const std::string& name) {
    // Checked first, as name_id would hand a valid id to a name that has no file.
    if (files.count(name) == 0) return {};
    return name_id(name);
}

FileVersion MemoryFileSystem::version(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end() || (!name.empty() && name.back() == '/')) return {};
    return text_version(name_id(name), it->second);
}

FileId MemoryFileSystem::stdout_id() {
    if (stdout_name.empty()) return {};
    // Not valid until files holds the name; after that it equals the id of an output create()
    // makes for it.
    return id_of(stdout_name);
}

}  // namespace mekro
