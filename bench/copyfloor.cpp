// The copy floor of the benchmark: the least work any line filter does.
// It reads the input in 128 KiB blocks, finds every line end, copies each
// line into an output block and writes the block when it is full. Plain
// text through mekro is measured against it.
//
//     copyfloor INPUT OUTPUT
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t block = 128 * 1024;

bool write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t k = ::write(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

class Output {
public:
    explicit Output(int fd) : fd_(fd), buf_(block) {}

    bool line(const char* p, std::size_t n) {
        if (used_ + n > buf_.size() && !flush()) return false;
        if (n > buf_.size()) return write_all(fd_, p, n);
        std::memcpy(buf_.data() + used_, p, n);
        used_ += n;
        return true;
    }

    bool flush() {
        bool ok = write_all(fd_, buf_.data(), used_);
        used_ = 0;
        return ok;
    }

private:
    int fd_;
    std::vector<char> buf_;
    std::size_t used_ = 0;
};

// Copies the whole lines of buf[0, n) and returns the length of the
// unfinished line at its end.
std::size_t copy_lines(const char* buf, std::size_t n, Output& out, bool& ok) {
    const char* p = buf;
    const char* end = buf + n;
    while (p < end) {
        auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!nl) break;
        ok = out.line(p, static_cast<std::size_t>(nl + 1 - p)) && ok;
        p = nl + 1;
    }
    return static_cast<std::size_t>(end - p);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: copyfloor INPUT OUTPUT\n");
        return 2;
    }
    int in = ::open(argv[1], O_RDONLY);
    int fd = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || fd < 0) {
        std::perror("copyfloor");
        return 1;
    }
    Output out(fd);
    std::vector<char> buf(block);
    std::size_t kept = 0;  // bytes of an unfinished line at the front of buf
    bool ok = true;
    for (;;) {
        if (kept == buf.size()) buf.resize(buf.size() * 2);
        ssize_t k = ::read(in, buf.data() + kept, buf.size() - kept);
        if (k < 0) {
            std::perror("copyfloor");
            return 1;
        }
        if (k == 0) break;
        std::size_t n = kept + static_cast<std::size_t>(k);
        kept = copy_lines(buf.data(), n, out, ok);
        std::memmove(buf.data(), buf.data() + n - kept, kept);
    }
    if (kept > 0) ok = out.line(buf.data(), kept) && ok;
    ok = out.flush() && ok;
    if (!ok || ::close(fd) != 0) {
        std::perror("copyfloor");
        return 1;
    }
    return 0;
}
