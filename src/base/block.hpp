// A page-aligned block of bytes for reading and writing files: the system
// moves whole aligned pages fastest. A small block may be aligned less, to
// share its pages with other data. The bytes start out indeterminate;
// whoever fills the block says which of them hold anything.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace mekro {

// How far a block copy of a text may read past the text's end, and write
// past the room it asked for: the slack that the read block, the text
// buffers and the output block each leave is a multiple of it.
inline constexpr std::size_t COPY_SLACK = 64;

// Frees a block made with this alignment.
struct AlignedFree {
    std::size_t align = 4096;
    void operator()(char* p) const { ::operator delete(p, std::align_val_t{align}); }
};

class AlignedBlock {
public:
    static constexpr std::size_t ALIGN = 4096;

    AlignedBlock() = default;
    explicit AlignedBlock(std::size_t size, std::size_t align = ALIGN)
        : data_(static_cast<char*>(::operator new(size, std::align_val_t{align})), AlignedFree{align}),
          size_(size) {}

    char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    std::unique_ptr<char, AlignedFree> data_;
    std::size_t size_ = 0;
};

}  // namespace mekro
