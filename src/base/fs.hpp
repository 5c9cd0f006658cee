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
    // A device, such as /dev/null or NUL: writing to it takes nothing from
    // any other name's file.
    bool device = false;
    bool operator==(const FileId& o) const { return valid && o.valid && dev == o.dev && ino == o.ino; }
};

// Size in bytes and time of the last change (seconds since 1970) of a file.
struct FileStat {
    unsigned long long size = 0;
    long long mtime = 0;
    bool valid = false;
};

// What tells one content of a file from another without reading it: the
// file's identity, its size and the times of its last writing and last
// change, as finely as the system keeps them. Versions are equal only when
// all of it is known and the same.
struct FileVersion {
    FileId id;
    unsigned long long size = 0;
    long long written = 0, changed = 0;
    bool operator==(const FileVersion& o) const {
        return id == o.id && size == o.size && written == o.written && changed == o.changed;
    }
};

class InputFile {
public:
    virtual ~InputFile() = default;
    // Bytes read into buf: 0 at the end of the file, -1 on a read error.
    virtual long read(char* buf, std::size_t n) = 0;
    virtual FileId id() const = 0;
    // The file as it was when it was opened; none when not known.
    virtual FileVersion version() const { return {}; }
};

// A file being written. It is written either in place (the named file
// itself, emptied when it was opened) or beside its name: a temporary file in
// the same folder that takes the name only when the output is committed, so
// that the old file stays as it was until the new one is whole.
class OutputFile {
public:
    // Discards the output unless it was committed.
    virtual ~OutputFile() = default;
    // false when not every byte could be written.
    virtual bool write(const char* data, std::size_t n) = 0;
    // Closes the file and puts it in place (a temporary file is renamed over
    // the name). false when a byte could not be written or the file could not
    // be put in place; a temporary file is then removed and the old file
    // stays. Called at most once.
    virtual bool commit() = 0;
    // Closes the file without putting it in place: a temporary file is
    // removed and the file at the name is left as it was. Written in place,
    // the file keeps what was written. Harmless after commit().
    virtual void discard() = 0;
    // The file being written (the temporary file when there is one).
    virtual FileId id() const = 0;
    // Written to the name itself, not beside it.
    virtual bool in_place() const = 0;
    // Why a write or the commit failed, in the system's words; empty when
    // that is not known.
    virtual std::string failure() const { return {}; }
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A readable regular file (or device), or null; a directory is not a file.
    virtual std::unique_ptr<InputFile> open_read(const std::string& name) = 0;
    // Created or emptied, and written in place; null when that fails.
    virtual std::unique_ptr<OutputFile> create(const std::string& name) = 0;
    // An output that replaces the file at name only when it is committed: it
    // is written to a temporary file in the folder of name (of the final
    // target when name is a symbolic link, so that the target is replaced and
    // the link stays), which gets the permission bits of the file it
    // replaces. Written in place, as create() does, where no temporary file
    // can be made there or where the file at name is not a plain file (a
    // device, FIFO or terminal) or one whose replacement would change what
    // others see of it (more than one name, another owner). Null when neither
    // can be opened.
    virtual std::unique_ptr<OutputFile> replace(const std::string& name) = 0;
    // Both names exist and are one and the same file.
    virtual bool same_file(const std::string& a, const std::string& b) = 0;
    // What the file of that name is; not valid when it cannot be looked at.
    virtual FileStat stat(const std::string& name) = 0;
    // The process's standard input.
    virtual std::unique_ptr<InputFile> open_stdin() = 0;
    // The file at name, links followed; not valid when there is none.
    virtual FileId id_of(const std::string& name) = 0;
    // The version of the file at name now; none when there is no file or
    // it is not known.
    virtual FileVersion version(const std::string&) { return {}; }
    // The file that standard output writes to; not valid when it is closed.
    virtual FileId stdout_id() = 0;
    // The folder of the running program's own file, where the files
    // installed with it are found; empty when it cannot be told.
    virtual std::string program_folder() { return {}; }
    // Why the last open_read, create or replace that gave null failed, in
    // the system's words.
    virtual std::string failure() const { return "no such file in memory"; }
};

// Standard output. Writing never fails the run: a failed write is noted,
// and what follows it is dropped.
class Console {
public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
    virtual void flush() {}
    // A write to it has failed.
    virtual bool failed() const { return false; }
};

// Output written into the console, for an output file that is the file
// standard output writes to: messages and output bytes then follow each other
// in the order they were made. A failed write is the console's to tell
// (Console::failed), so writing it never fails.
class ConsoleOutput : public OutputFile {
public:
    ConsoleOutput(Console& console, FileId id) : console_(console), id_(id) {}
    bool write(const char* data, std::size_t n) override {
        console_.write(std::string_view(data, n));
        return true;
    }
    bool commit() override {
        console_.flush();
        return true;
    }
    void discard() override {}
    FileId id() const override { return id_; }
    bool in_place() const override { return true; }

private:
    Console& console_;
    FileId id_;
};

// Makes the process ready to write outputs; called first of all. The
// descriptors of standard input, output and error are opened on the null
// device when they are closed, so that no file opened later takes their
// place; and a write to a closed pipe fails instead of ending the process.
// Once PosixFileSystem::replace has made a temporary output file, an
// interrupt, termination or hangup removes every one not yet committed
// before the process ends by that signal (before that, the signal's own end
// is the same).
void prepare_process();

// Tells standard error that standard output could not be written.
void tell_stdout_failed();

// The real thing: POSIX files and the process's standard output.
class PosixFileSystem : public FileSystem {
public:
    std::string failure() const override;
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    std::unique_ptr<OutputFile> replace(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
    FileStat stat(const std::string& name) override;
    std::unique_ptr<InputFile> open_stdin() override;
    FileId id_of(const std::string& name) override;
    FileVersion version(const std::string& name) override;
    FileId stdout_id() override;
    std::string program_folder() override;

private:
    // The handlers of the signals that end a run, set when the first
    // temporary file is made.
    static void set_end_handlers();
    bool end_handlers_set_ = false;
    unsigned long temps_ = 0;  // temporary files named so far
    int error_ = 0;            // errno of the last open that failed
};

// The same on Windows (src/base/fs_win.cpp): the identity of a file is its
// volume's serial number and its file index.
class WindowsFileSystem : public FileSystem {
public:
    std::string failure() const override;
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    std::unique_ptr<OutputFile> replace(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
    FileId id_of(const std::string& name) override;
    FileId stdout_id() override;
    FileStat stat(const std::string& name) override;
    std::unique_ptr<InputFile> open_stdin() override;
    std::string program_folder() override;

private:
    unsigned long temps_ = 0;  // temporary files named so far
    unsigned long error_ = 0;  // GetLastError() of the last open that failed
};

// The file system of the system the program is built for; only its own
// layer is built in.
#if defined(_WIN32)
using SystemFileSystem = WindowsFileSystem;
#else
using SystemFileSystem = PosixFileSystem;
#endif

// Standard output through a buffer of its own: writing allocates nothing,
// so even the report of an exhausted heap can be written.
class StdoutConsole : public Console {
public:
    ~StdoutConsole() override;
    void write(std::string_view text) override;
    void flush() override;
    bool failed() const override { return failed_; }

private:
    void send(const char* p, std::size_t n);
    static constexpr std::size_t SIZE = 1 << 14;
    char buf_[SIZE];
    std::size_t len_ = 0;
    bool failed_ = false;
};

// Files held in memory by name; folders are names ending in "/". An output
// made by replace() is held apart and enters files when it is committed.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;
    // When not 0, a read hands out at most this many bytes, as a pipe may.
    std::size_t max_read = 0;
    // Times of the last change by name; 0 for a file not named here.
    std::map<std::string, long long> mtimes;
    std::string standard_input;
    // The name of the file standard output writes to, when it is one.
    std::string stdout_name;
    // The most bytes an output takes; a write past it fails, as on a full
    // disk.
    std::size_t output_limit = static_cast<std::size_t>(-1);
    // Room made for an output when it is opened, so that writing it
    // allocates nothing up to that size.
    std::size_t output_reserve = 0;
    // What program_folder() tells.
    std::string program_dir;
    std::unique_ptr<InputFile> open_read(const std::string& name) override;
    std::unique_ptr<OutputFile> create(const std::string& name) override;
    std::unique_ptr<OutputFile> replace(const std::string& name) override;
    bool same_file(const std::string& a, const std::string& b) override;
    FileStat stat(const std::string& name) override;
    std::unique_ptr<InputFile> open_stdin() override;
    FileId id_of(const std::string& name) override;
    // The identity, size and a hash of the text: equal for equal texts.
    FileVersion version(const std::string& name) override;
    FileId stdout_id() override;
    std::string program_folder() override { return program_dir; }
    // The files open_read has opened.
    std::size_t opens = 0;

private:
    FileId name_id(const std::string& name);
    std::map<std::string, unsigned long long> ids_;
};

class StringConsole : public Console {
public:
    std::string text;
    // Set: every write fails, as on a full disk or a closed pipe.
    bool broken = false;
    void write(std::string_view t) override {
        if (broken)
            failed_ = true;
        else
            text.append(t);
    }
    bool failed() const override { return failed_; }

private:
    bool failed_ = false;
};

}  // namespace mekro
