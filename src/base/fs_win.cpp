// The file system and the console of Windows. Names are handed to the ANSI
// functions as the bytes they are; every file and standard output is
// written byte for byte (no CR is added before a line end).
#include "base/fs.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace mekro {

namespace {

// The largest piece handed to one ReadFile or WriteFile call.
constexpr std::size_t MAX_PIECE = 1u << 30;

FileId id_of_handle(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) return {};
    const unsigned long long index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return {info.dwVolumeSerialNumber, index, true};
}

// A handle that reads nothing: folders too may be looked at.
HANDLE open_for_identity(const std::string& name) {
    return CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileId id_of_name(const std::string& name) {
    HANDLE h = open_for_identity(name);
    if (h == INVALID_HANDLE_VALUE) return {};
    FileId id = id_of_handle(h);
    CloseHandle(h);
    return id;
}

class WinInput : public InputFile {
public:
    WinInput(HANDLE h, FileId id) : h_(h), id_(id) {}
    ~WinInput() override { CloseHandle(h_); }
    long read(char* buf, std::size_t n) override {
        DWORD got = 0;
        if (ReadFile(h_, buf, static_cast<DWORD>(std::min(n, MAX_PIECE)), &got, nullptr)) return static_cast<long>(got);
        // The writer of a pipe has closed it: that is its end.
        return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    }
    FileId id() const override { return id_; }

private:
    HANDLE h_;
    FileId id_;
};

bool write_all(HANDLE h, const char* data, std::size_t n) {
    while (n > 0) {
        DWORD put = 0;
        if (!WriteFile(h, data, static_cast<DWORD>(std::min(n, MAX_PIECE)), &put, nullptr) || put == 0) return false;
        data += put;
        n -= put;
    }
    return true;
}

class WinOutput : public OutputFile {
public:
    WinOutput(HANDLE h, FileId id) : h_(h), id_(id) {}
    ~WinOutput() override {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    bool write(const char* data, std::size_t n) override {
        if (!write_all(h_, data, n)) failed_ = true;
        return !failed_;
    }
    bool commit() override { return close() && !failed_; }
    void discard() override { close(); }
    FileId id() const override { return id_; }
    bool in_place() const override { return true; }

private:
    bool close() {
        HANDLE h = h_;
        h_ = INVALID_HANDLE_VALUE;
        return h == INVALID_HANDLE_VALUE || CloseHandle(h);
    }
    HANDLE h_;
    FileId id_;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<InputFile> WindowsFileSystem::open_read(const std::string& name) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<WinInput>(h, id_of_handle(h));
}

std::unique_ptr<OutputFile> WindowsFileSystem::create(const std::string& name) {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<WinOutput>(h, id_of_handle(h));
}

// Written in place for now: no temporary file beside the name yet.
std::unique_ptr<OutputFile> WindowsFileSystem::replace(const std::string& name) { return create(name); }

bool WindowsFileSystem::same_file(const std::string& a, const std::string& b) {
    return id_of_name(a) == id_of_name(b);
}

FileId WindowsFileSystem::id_of(const std::string& name) { return id_of_name(name); }

FileId WindowsFileSystem::stdout_id() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return {};
    return id_of_handle(out);
}

void prepare_process() {}

void tell_stdout_failed() {
    static const char text[] = "mekro: can't write to standard output\n";
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err != nullptr && err != INVALID_HANDLE_VALUE) write_all(err, text, sizeof text - 1);
}

FileStat WindowsFileSystem::stat(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return {};
    const unsigned long long size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // A file time counts 100 ns steps from 1601; 11644473600 s lie between
    // then and 1970.
    const long long ticks = static_cast<long long>(
        (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
    return {size, ticks / 10000000 - 11644473600LL, true};
}

std::unique_ptr<InputFile> WindowsFileSystem::open_stdin() {
    // A duplicate, so that closing the input leaves standard input open.
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE), own = nullptr;
    if (in == nullptr || in == INVALID_HANDLE_VALUE) return nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), in, GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return std::make_unique<WinInput>(own, id_of_handle(own));
}

StdoutConsole::~StdoutConsole() { flush(); }

void StdoutConsole::write(std::string_view text) {
    if (text.size() > SIZE - len_) flush();
    if (text.size() >= SIZE) {
        send(text.data(), text.size());
        return;
    }
    std::memcpy(buf_ + len_, text.data(), text.size());
    len_ += text.size();
}

void StdoutConsole::flush() {
    send(buf_, len_);
    len_ = 0;
}

void StdoutConsole::send(const char* p, std::size_t n) {
    if (failed_ || n == 0) return;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return;  // nowhere to tell
    if (!write_all(out, p, n)) failed_ = true;
}

}  // namespace mekro
