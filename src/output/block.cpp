#include "output/block.hpp"

#include <algorithm>
#include <cstring>

#include "base/error.hpp"

namespace mekro {

void OutputBlock::open(std::unique_ptr<OutputFile> file) {
    file_ = std::move(file);
    // Left as it comes: a writer fills a byte before the block hands it to
    // the file, and the bytes past len_ (that block copies may write over)
    // are never read. So a short output touches only the pages it fills.
    // The first block is aligned to a cache line only: it may share its
    // pages.
    if (!block_) block_ = AlignedBlock(OUT_FIRST + OUT_SLACK, 64);
    data_ = block_.data();
    cap_ = block_.size() - OUT_SLACK;
    len_ = 0;
}

void OutputBlock::put(const char* p, std::size_t n) {
    if (len_ + n > cap_) {
        make_room();
        if (n > OUT_BLOCK) {
            if (!file_->write(p, n)) failed();
            return;
        }
    }
    std::memcpy(data_ + len_, p, n);
    len_ += n;
}

void OutputBlock::text(const char* p, std::size_t n, char brk) {
    // In pieces as large as the room left in the block.
    while (n != 0) {
        if (room() == 0) flush();
        const std::size_t take = std::min(n, room());
        char* o = reserve(take);
        std::memcpy(o, p, take);
        replace_bytes(o, take, brk, '\n');  // the block has room past its end
        done(o + take);
        p += take;
        n -= take;
    }
}

bool OutputBlock::write_out() {
    if (len_ == 0 || !file_) return true;
    const bool ok = file_->write(data_, len_);
    len_ = 0;
    return ok;
}

void OutputBlock::failed() {
    failure_ = file_->failure();
    file_.reset();
    console_.write("can't write to outputfile\n");
    throw Fatal{STATUS_FAIL};
}

void OutputBlock::flush() {
    // A writer that fills the block to its end and flushes it has more to
    // write: the block grows for it.
    const bool full = len_ == cap_;
    if (!write_out()) failed();
    if (full) larger();
}

void OutputBlock::make_room() {
    flush();
    larger();
}

void OutputBlock::larger() {
    if (cap_ == OUT_BLOCK) return;
    block_ = AlignedBlock(OUT_BLOCK + OUT_SLACK);
    data_ = block_.data();
    cap_ = OUT_BLOCK;
}

bool OutputBlock::commit() {
    if (!file_) return true;
    const bool ok = write_out();
    const bool closed = file_->commit();
    if (!(ok && closed)) failure_ = file_->failure();
    file_.reset();
    return ok && closed;
}

}  // namespace mekro
