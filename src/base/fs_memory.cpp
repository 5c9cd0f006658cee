// Files held in memory, for tests and the fuzzer.
#include "base/fs.hpp"

#include <algorithm>
#include <cstring>

namespace mekro {

namespace {

class MemoryInput : public InputFile {
public:
    MemoryInput(std::string data, FileId id, std::size_t max_read)
        : data_(std::move(data)), id_(id), max_read_(max_read) {}
    long read(char* buf, std::size_t n) override {
        if (max_read_ != 0) n = std::min(n, max_read_);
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

class MemoryOutput : public OutputFile {
public:
    MemoryOutput(std::string& target, FileId id) : target_(target), id_(id) {}
    bool write(const char* data, std::size_t n) override {
        target_.append(data, n);
        return true;
    }
    bool commit() override { return true; }
    void discard() override {}
    FileId id() const override { return id_; }
    bool in_place() const override { return true; }

private:
    std::string& target_;
    FileId id_;
};

// Held apart until commit() puts it under its name.
class MemoryReplacement : public OutputFile {
public:
    MemoryReplacement(std::map<std::string, std::string>& files, std::string name, FileId id)
        : files_(files), name_(std::move(name)), id_(id) {}
    bool write(const char* data, std::size_t n) override {
        data_.append(data, n);
        return true;
    }
    bool commit() override {
        files_[name_] = std::move(data_);
        return true;
    }
    void discard() override {}
    FileId id() const override { return id_; }
    bool in_place() const override { return false; }

private:
    std::map<std::string, std::string>& files_;
    std::string name_;
    std::string data_;
    FileId id_;
};

}  // namespace

FileId MemoryFileSystem::name_id(const std::string& name) {
    auto it = ids_.emplace(name, ids_.size() + 1).first;
    return {1, it->second, true};
}

std::unique_ptr<InputFile> MemoryFileSystem::open_read(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end() || (!name.empty() && name.back() == '/')) return nullptr;
    return std::make_unique<MemoryInput>(it->second, name_id(name), max_read);
}

std::unique_ptr<OutputFile> MemoryFileSystem::create(const std::string& name) {
    if (!name.empty() && name.back() == '/') return nullptr;
    std::string& target = files[name];
    target.clear();
    return std::make_unique<MemoryOutput>(target, name_id(name));
}

std::unique_ptr<OutputFile> MemoryFileSystem::replace(const std::string& name) {
    if (!name.empty() && name.back() == '/') return nullptr;
    // The file being written is not yet the one at the name.
    return std::make_unique<MemoryReplacement>(files, name, name_id(name + "\n(new)"));
}

bool MemoryFileSystem::same_file(const std::string& a, const std::string& b) {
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
    if (files.count(name) == 0) return {};
    return name_id(name);
}

FileId MemoryFileSystem::stdout_id() {
    if (stdout_name.empty()) return {};
    return id_of(stdout_name);
}

}  // namespace mekro
