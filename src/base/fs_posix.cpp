// The file system and the console of a POSIX system.
#include "base/fs.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mekro {

namespace {

FileId id_of_stat(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), true,
            S_ISCHR(st.st_mode)};
}

FileVersion version_of_stat(const struct stat& st) {
    const auto ns = [](const struct timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {id_of_stat(st), static_cast<unsigned long long>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

FileId id_of_fd(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return {};
    return id_of_stat(st);
}

bool write_all(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
            // A descriptor set to not block (by whoever shares it) is
            // waited for.
            struct pollfd p = {fd, POLLOUT, 0};
            if (::poll(&p, 1, -1) < 0 && errno != EINTR) return false;
            continue;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The temporary output files not yet committed, where the handler of the
// signals that end a run can find them: the one state of the process outside
// the run, as a signal handler can reach nothing else. A slot is taken and
// given back with those signals blocked.
constexpr int TEMP_SLOTS = 8;
constexpr std::size_t TEMP_NAME = 4096;
char temp_names[TEMP_SLOTS][TEMP_NAME];
volatile std::sig_atomic_t temp_used[TEMP_SLOTS];

constexpr int END_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t end_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : END_SIGNALS) sigaddset(&set, sig);
    return set;
}

// Blocks the signals that end a run while it lives.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set = end_signals();
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

// Only async-signal-safe calls: remove the temporary files, then end by the
// signal itself (the handler was reset to the default when it was entered).
void on_end_signal(int sig) {
    for (int k = 0; k < TEMP_SLOTS; ++k)
        if (temp_used[k]) ::unlink(temp_names[k]);
    ::raise(sig);
}

// For a regular file, version is what it was when opened. A read that
// comes short of what it asked for, with its size read in all, has met the
// end: the next read is answered 0 without asking the system.
class PosixInput : public InputFile {
public:
    PosixInput(int fd, FileId id) : fd_(fd), id_(id), left_(-1) {}
    PosixInput(int fd, const FileVersion& v)
        : fd_(fd), id_(v.id), left_(static_cast<long long>(v.size)), version_(v) {}
    ~PosixInput() override { ::close(fd_); }
    long read(char* buf, std::size_t n) override {
        if (at_end_) return 0;
        for (;;) {
            ssize_t r = ::read(fd_, buf, n);
            if (r >= 0) {
                if (left_ >= 0) {
                    left_ -= r;
                    at_end_ = left_ == 0 && static_cast<std::size_t>(r) < n;
                }
                return static_cast<long>(r);
            }
            if (errno != EINTR) return -1;
        }
    }
    FileId id() const override { return id_; }
    FileVersion version() const override { return version_; }

private:
    int fd_;
    FileId id_;
    long long left_;  // of the size, not read yet; -1: not known
    bool at_end_ = false;
    FileVersion version_;
};

// The named file itself.
class PosixOutput : public OutputFile {
public:
    PosixOutput(int fd, FileId id) : fd_(fd), id_(id) {}
    ~PosixOutput() override { discard(); }
    bool write(const char* data, std::size_t n) override {
        if (!failed_ && !write_all(fd_, data, n)) failed(errno);
        return !failed_;
    }
    bool commit() override { return close_fd() && !failed_; }
    std::string failure() const override { return error_ ? std::strerror(error_) : std::string(); }
    void discard() override { close_fd(); }
    FileId id() const override { return id_; }
    bool in_place() const override { return true; }

protected:
    bool close_fd() {
        int fd = fd_;
        fd_ = -1;
        if (fd < 0 || ::close(fd) == 0) return true;
        failed(errno);
        return false;
    }
    void failed(int error) {
        failed_ = true;
        if (error_ == 0) error_ = error;
    }
    int fd_;
    FileId id_;
    bool failed_ = false;
    int error_ = 0;  // errno of the first failure
};

// A temporary file beside the target, renamed over it by commit().
class TempOutput : public PosixOutput {
public:
    TempOutput(int fd, int slot, std::string target)
        : PosixOutput(fd, id_of_fd(fd)), slot_(slot), target_(std::move(target)) {}
    ~TempOutput() override { discard(); }
    bool commit() override {
        bool ok = close_fd() && !failed_;
        SignalsHeld held;
        if (slot_ < 0) return false;
        if (ok && ::rename(temp_names[slot_], target_.c_str()) != 0) {
            failed(errno);
            ok = false;
        }
        if (!ok) ::unlink(temp_names[slot_]);
        free_slot();
        return ok;
    }
    void discard() override {
        close_fd();
        if (slot_ < 0) return;
        SignalsHeld held;
        ::unlink(temp_names[slot_]);
        free_slot();
    }
    bool in_place() const override { return false; }

private:
    void free_slot() {
        temp_used[slot_] = 0;
        slot_ = -1;
    }
    int slot_;
    std::string target_;
};

// The folder part of a path with its last '/', or "" for a plain name.
std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path a name stands for, symbolic links followed; a dangling link
// stands for the file it would create. When the last look at it told, st
// holds what is there and looked is 1, or there is nothing there and it is
// 0; else looked is -1.
std::string final_target(std::string path, struct stat& st, int& looked) {
    looked = -1;
    for (int hops = 0; hops < 40; ++hops) {
        if (lstat(path.c_str(), &st) != 0) {
            looked = 0;
            return path;
        }
        if (!S_ISLNK(st.st_mode)) {
            looked = 1;
            return path;
        }
        char to[TEMP_NAME];
        ssize_t n = readlink(path.c_str(), to, sizeof to);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof to) return path;
        std::string link(to, static_cast<std::size_t>(n));
        path = link[0] == '/' ? link : folder_of(path) + link;
    }
    return path;
}

// A plain file that a new file of the same name, owner, group and
// permission bits can stand in for.
bool replaceable(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == geteuid();
}

// Gives the temporary file the group and permission bits of the file it is to
// replace.
bool take_over(int fd, const struct stat* old) {
    if (!old) return true;
    return fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0 && fchmod(fd, old->st_mode & 07777) == 0;
}

int free_slot() {
    for (int k = 0; k < TEMP_SLOTS; ++k)
        if (!temp_used[k]) return k;
    return -1;
}

}  // namespace

std::unique_ptr<InputFile> PosixFileSystem::open_read(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) return std::make_unique<PosixInput>(fd, id_of_stat(st));
    return std::make_unique<PosixInput>(fd, version_of_stat(st));
}

std::unique_ptr<OutputFile> PosixFileSystem::create(const std::string& name) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error_ = errno;
        return nullptr;
    }
    return std::make_unique<PosixOutput>(fd, id_of_fd(fd));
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

std::unique_ptr<OutputFile> PosixFileSystem::replace(const std::string& name) {
    struct stat st;
    int looked;
    const std::string target = final_target(name, st, looked);
    const bool exists = looked < 0 ? ::stat(target.c_str(), &st) == 0 : looked == 1;
    if (exists && !replaceable(st)) return create(name);
    const std::string stem = folder_of(target) + "." + target.substr(folder_of(target).size()) + "." +
                             std::to_string(getpid()) + ".";
    SignalsHeld held;
    if (!end_handlers_set_) set_end_handlers();
    end_handlers_set_ = true;
    const int slot = free_slot();
    for (int tries = 0; slot >= 0 && tries < 100; ++tries) {
        const std::string temp = stem + std::to_string(temps_++) + ".tmp";
        if (temp.size() >= TEMP_NAME) break;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            break;
        }
        if (!take_over(fd, exists ? &st : nullptr)) {
            ::close(fd);
            ::unlink(temp.c_str());
            break;
        }
        std::memcpy(temp_names[slot], temp.c_str(), temp.size() + 1);
        temp_used[slot] = 1;
        return std::make_unique<TempOutput>(fd, slot, target);
    }
    return create(name);
}

std::string PosixFileSystem::failure() const { return std::strerror(error_); }

bool PosixFileSystem::same_file(const std::string& a, const std::string& b) {
    FileId ia = id_of(a);
    return ia == id_of(b);
}

FileId PosixFileSystem::id_of(const std::string& name) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) return {};
    return id_of_stat(st);
}

FileVersion PosixFileSystem::version(const std::string& name) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return version_of_stat(st);
}

FileId PosixFileSystem::stdout_id() { return id_of_fd(1); }

std::string PosixFileSystem::program_folder() {
    // Linux names the program's file, links followed, at /proc/self/exe;
    // elsewhere the folder is not told.
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return {};
    std::string name(path, static_cast<std::size_t>(n));
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash == 0 ? 1 : slash);
}

void PosixFileSystem::set_end_handlers() {
    struct sigaction on_end;
    std::memset(&on_end, 0, sizeof on_end);
    on_end.sa_handler = on_end_signal;
    on_end.sa_mask = end_signals();
    on_end.sa_flags = SA_RESETHAND;
    for (int sig : END_SIGNALS) {
        // A signal ignored by whoever started the run (nohup, a background
        // job) stays ignored. The signals are held, so one that comes
        // meanwhile waits, and is dropped when it is ignored again.
        struct sigaction old;
        if (sigaction(sig, &on_end, &old) == 0 && old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);
    }
}

void prepare_process() {
    // One look at all three: a closed one answers POLLNVAL.
    struct pollfd std_fds[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const bool looked = ::poll(std_fds, 3, 0) >= 0;
    for (int fd = 0; fd <= 2; ++fd) {
        const bool closed = looked ? (std_fds[fd].revents & POLLNVAL) != 0
                                   : fcntl(fd, F_GETFD) == -1 && errno == EBADF;
        if (closed) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void tell_stdout_failed() {
    static const char text[] = "mekro: can't write to standard output\n";
    write_all(2, text, sizeof text - 1);
}

void StdoutConsole::send(const char* p, std::size_t n) {
    if (!failed_ && !write_all(1, p, n)) failed_ = true;
}

}  // namespace mekro
