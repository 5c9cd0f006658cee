// The program's view of files and of standard output. The run reads and
// writes only through these interfaces, so tests and the fuzzer can run the
// whole preprocessor in memory.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mekro {

// Identity of an open file (device and inode on POSIX, volume serial and
// file index on Windows), to tell two names of one file apart from two
// files.
struct FileId {
    unsigned long long dev = 0;
    unsigned long long ino = 0;
    bool valid = false;
    bool operator==(const FileId& o) const { return valid && o.valid && dev == o.dev && ino == o.ino; }
};

// Size in bytes and time of the last change (seconds since 1970) of a file.
struct FileStat {
    unsigned long long size = 0;
    long long mtime = 0;
    bool valid = false;
};

class InputFile {
public:
    virtual ~InputFile() = default;
    // Bytes read into buf: 0 at the end of the file, -1 on a read error.
    virtual long read(char* buf, std::size_t n) = 0;
    virtual FileId id() const = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;
    // false when not every byte could be written.
    virtual bool write(const char* data, std::size_t n) = 0;
    virtual bool close() = 0;
    virtual FileId id() const = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A readable regular file (or device), or null; a directory is not a file.
    virtual std::unique_ptr<InputFile> open_read(const std::string& name) = 0;
    // Created or emptied; null when that fails.
    virtual std::unique_ptr<OutputFile> create(const std::string& name) = 0;
    // Both names exist and are one and the same file.
    virtual bool same_file(const std::string& a, const std::string& b) = 0;
    // What the file of that name is; not valid when it cannot be looked at.
    virtual FileStat stat(const std::string& name) = 0;
    // The process's standard input.
    virtual std::unique_ptr<InputFile> open_stdin() = 0;
};

class Console {
public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
    virtual void flush() {}
};

// The real thing: POSIX files and the process's standard output.
class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
    FileStat stat(const std::string& name) override;
    std::unique_ptr<InputFile> open_stdin() override;
};

// The same on Windows (src/base/fs_win.cpp): the identity of a file is its
// volume's serial number and its file index.
class WindowsFileSystem : public FileSystem {
public:
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
};

// The file system of the system the program is built for; only its own
// layer is built in.
#if defined(_WIN32)
using SystemFileSystem = WindowsFileSystem;
#else
using SystemFileSystem = PosixFileSystem;
#endif

class StdoutConsole : public Console {
public:
    StdoutConsole();
    ~StdoutConsole() override;
    void write(std::string_view text) override;
    void flush() override;

private:
    std::string buf_;
};

// Files held in memory by name; folders are names ending in "/".
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;
    // When not 0, a read hands out at most this many bytes, as a pipe may.
    std::size_t max_read = 0;
    // Times of the last change by name; 0 for a file not named here.
    std::map<std::string, long long> mtimes;
    std::string standard_input;
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
    FileStat stat(const std::string& name) override;
    std::unique_ptr<InputFile> open_stdin() override;

private:
    FileId id_of(const std::string& name);
    std::map<std::string, unsigned long long> ids_;
};

class StringConsole : public Console {
public:
    std::string text;
    void write(std::string_view t) override { text.append(t); }
};

}  // namespace mekro
