// A text built a piece at a time through a pointer: room is asked for
// first, so a piece costs one compare and one copy. It only grows; clear
// keeps the room for the next text.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/block.hpp"
#include "base/compiler.hpp"

namespace mekro {

class TextBuffer {
public:
    // Bytes past the end of the text that may be read (their values are of
    // no use): block copies run past what they need.
    static constexpr std::size_t SLACK = COPY_SLACK;

    TextBuffer() : data_(new char[INITIAL + SLACK]()), cap_(INITIAL) {}

    void clear() { len_ = 0; }
    std::size_t size() const { return len_; }
    std::string_view view() const { return {data_.get(), len_}; }

    // Room for n more bytes at the end; done takes the end of what was
    // written there.
    char* room(std::size_t n) {
        if (cap_ - len_ < n) grow(n);
        return data_.get() + len_;
    }
    void done(char* end) { len_ = static_cast<std::size_t>(end - data_.get()); }

    void append(const char* p, std::size_t n) {
        char* o = room(n);
        copy(o, p, n);
        len_ += n;
    }
    void append(std::string_view s) { append(s.data(), s.size()); }
    // The same where the READABLE bytes after p[0, n) may be read too: the
    // piece goes over in whole blocks of sixteen, and a piece of up to 32
    // bytes in two, with no test of its length.
    static constexpr std::size_t READABLE = 32;
    static_assert(SLACK >= READABLE);
    void append_padded(const char* p, std::size_t n) {
        char* o = room(n);
        copy_fixed<16>(o, p);
        copy_fixed<16>(o + 16, p + 16);
        if (n > 32) [[unlikely]]
            for (std::size_t k = 32; k < n; k += 16) copy_fixed<16>(o + k, p + k);
        len_ += n;
    }

    // Copies p[0, n) to o. Most pieces are short: up to 32 bytes they go in
    // two fixed copies that may overlap, and nothing outside [p, p + n) is
    // read.
    static void copy(char* o, const char* p, std::size_t n) {
        if (n >= 16 && n <= 32) {
            copy_fixed<16>(o, p);
            copy_fixed<16>(o + n - 16, p + n - 16);
        } else if (n >= 8 && n < 16) {
            copy_fixed<8>(o, p);
            copy_fixed<8>(o + n - 8, p + n - 8);
        } else if (n >= 4 && n < 8) {
            copy_fixed<4>(o, p);
            copy_fixed<4>(o + n - 4, p + n - 4);
        } else if (n < 4) {
            for (std::size_t k = 0; k < n; ++k) o[k] = p[k];
        } else {
            std::memcpy(o, p, n);
        }
    }

private:
    static constexpr std::size_t INITIAL = 256;
    template <std::size_t N>
    static void copy_fixed(char* o, const char* p) {
        char t[N];
        std::memcpy(t, p, N);
        std::memcpy(o, t, N);
    }
    MEKRO_COLD void grow(std::size_t n) {
        std::size_t cap = cap_ * 2;
        while (cap - len_ < n) cap *= 2;
        std::unique_ptr<char[]> data(new char[cap + SLACK]());
        std::memcpy(data.get(), data_.get(), len_);
        data_ = std::move(data);
        cap_ = cap;
    }

    std::unique_ptr<char[]> data_;
    std::size_t len_ = 0;
    std::size_t cap_;
};

}  // namespace mekro
