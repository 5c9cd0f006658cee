// The file system and the console of a POSIX system.
#include "base/fs.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mekro {

namespace {

FileId id_of_fd(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return {};
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), true};
}

class PosixInput : public InputFile {
public:
    PosixInput(int fd, FileId id) : fd_(fd), id_(id) {}
    ~PosixInput() override { ::close(fd_); }
    long read(char* buf, std::size_t n) override {
        for (;;) {
            ssize_t r = ::read(fd_, buf, n);
            if (r >= 0) return static_cast<long>(r);
            if (errno != EINTR) return -1;
        }
    }
    FileId id() const override { return id_; }

private:
    int fd_;
    FileId id_;
};

class PosixOutput : public OutputFile {
public:
    PosixOutput(int fd, FileId id) : fd_(fd), id_(id) {}
    ~PosixOutput() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool write(const char* data, std::size_t n) override {
        while (n > 0) {
            ssize_t w = ::write(fd_, data, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            data += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }
    bool close() override {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    FileId id() const override { return id_; }

private:
    int fd_;
    FileId id_;
};

}  // namespace

std::unique_ptr<InputFile> PosixFileSystem::open_read(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixInput>(fd, id_of_fd(fd));
}

std::unique_ptr<OutputFile> PosixFileSystem::create(const std::string& name) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixOutput>(fd, id_of_fd(fd));
}

bool PosixFileSystem::same_file(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FileStat PosixFileSystem::stat(const std::string& name) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) return {};
    return {static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtime), true};
}

std::unique_ptr<InputFile> PosixFileSystem::open_stdin() {
    // A duplicate, so that closing the input leaves descriptor 0 open.
    int fd = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixInput>(fd, id_of_fd(fd));
}

StdoutConsole::StdoutConsole() { buf_.reserve(1 << 14); }
StdoutConsole::~StdoutConsole() { flush(); }

void StdoutConsole::write(std::string_view text) {
    buf_.append(text);
    if (buf_.size() >= (1 << 14)) flush();
}

void StdoutConsole::flush() {
    const char* p = buf_.data();
    std::size_t n = buf_.size();
    while (n > 0) {
        ssize_t w = ::write(1, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            break;  // nowhere left to tell
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    buf_.clear();
}

}  // namespace mekro
