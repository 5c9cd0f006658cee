// The output block: every byte the run writes goes through here, in blocks
// of OUT_BLOCK bytes handed to the output file in one write each. The first
// block is OUT_FIRST bytes, which most outputs fit in; once it has been
// filled, the block is OUT_BLOCK bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include "base/block.hpp"
#include "base/compiler.hpp"
#include "base/fs.hpp"
#include "scan/fastscan.hpp"

namespace mekro {

inline constexpr std::size_t OUT_BLOCK = 1 << 17;
inline constexpr std::size_t OUT_FIRST = 1 << 14;
// Room after the bytes asked for that a block copy may write into.
inline constexpr std::size_t OUT_SLACK = 2 * COPY_SLACK;

class OutputBlock {
public:
    explicit OutputBlock(Console& console) : console_(console) {}

    // The block writes to file from now on.
    void open(std::unique_ptr<OutputFile> file);
    bool is_open() const { return file_ != nullptr; }
    OutputFile& file() { return *file_; }

    // Room for n bytes, n at most OUT_BLOCK, and OUT_SLACK more that may be
    // written over; the caller fills them and calls done with the end of
    // what it wrote.
    char* reserve(std::size_t n) {
        if (len_ + n > cap_) make_room();
        return data_ + len_;
    }
    void done(char* end) { len_ = static_cast<std::size_t>(end - data_); }
    // The end of the block: a writer that checks its own room may fill the
    // block up to here.
    char* limit() const { return data_ + cap_; }

    // n bytes of any number.
    void put(const char* p, std::size_t n);
    // n bytes and a line end.
    void line(const char* p, std::size_t n) {
        put(p, n);
        end_line();
    }
    void end_line() {
        *reserve(1) = '\n';
        ++len_;
    }
    // n bytes of text from p, of any number, where no byte past them may be
    // read; each byte brk becomes a line end. No line end follows.
    void text(const char* p, std::size_t n, char brk);
    // n bytes of text from p, at most OUT_BLOCK / 2, and a line end, where
    // COPY_SLACK bytes after p[0, n) may be read: sixteen bytes at a time,
    // and a text shorter than COPY_SLACK in one fixed copy of that size.
    // breaks: each byte brk becomes a line end.
    MEKRO_INLINE void text_padded(const char* p, std::size_t n, bool breaks, char brk) {
        char* o = reserve(n + 1);
        static_assert(OUT_SLACK >= COPY_SLACK && COPY_SLACK % 16 == 0);
        if (breaks) {
            copy_replacing(o, p, n < COPY_SLACK ? COPY_SLACK : n, brk, '\n');
        } else if (n < COPY_SLACK) {
            for (std::size_t k = 0; k < COPY_SLACK; k += 16) copy16(o + k, p + k);
        } else {
            for (std::size_t k = 0; k < n; k += 16) copy16(o + k, p + k);
        }
        o[n] = '\n';
        done(o + n + 1);
    }
    // Bytes the block takes before it must be flushed.
    std::size_t room() const { return cap_ - len_; }

    // Hands the bytes held to the file. When that fails: the message, and
    // the end of the run.
    void flush();
    // The bytes held to the file, then the file committed (put in place);
    // false when either failed. The block has no file afterwards.
    bool commit();
    // Why the commit failed, in the system's words; empty when not known.
    const std::string& failure() const { return failure_; }

private:
    // The block flushed, then OUT_BLOCK bytes large.
    MEKRO_COLD void make_room();
    void larger();
    bool write_out();
    [[noreturn]] void failed();

    Console& console_;
    std::unique_ptr<OutputFile> file_;
    std::string failure_;
    AlignedBlock block_;
    char* data_ = nullptr;  // block_'s bytes
    std::size_t len_ = 0;
    std::size_t cap_ = 0;  // the bytes the block holds before a flush
};

}  // namespace mekro
