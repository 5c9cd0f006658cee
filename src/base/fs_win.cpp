// The file system and the console of Windows. Names are handed to the wide
// functions: a name in UTF-8 is read as UTF-8, any other as the ANSI
// functions read it, in the ANSI code page; a name too long for the plain
// form is given as the "\\?\" form of its full path. Every file and
// standard output is written byte for byte (no CR is added before a line
// end).
#include "base/fs.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

namespace mekro {

namespace {

// The largest piece handed to one ReadFile or WriteFile call.
constexpr std::size_t MAX_PIECE = 1u << 30;

// text in UTF-16, read in the code page; empty when it is not text of it.
std::wstring utf16(const std::string& text, UINT code_page, DWORD flags) {
    const int n = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    const int k = MultiByteToWideChar(code_page, flags, text.data(), n, nullptr, 0);
    if (k <= 0) return {};
    std::wstring w(static_cast<std::size_t>(k), L'\0');
    MultiByteToWideChar(code_page, flags, text.data(), n, w.data(), k);
    return w;
}

// The longest full path the plain form takes for every function: a folder
// must leave room for a name of 8.3 in it.
constexpr std::size_t PLAIN_PATH = MAX_PATH - 12;

// The full path of a wide name, or "" when it has none.
std::wstring full_path(const std::wstring& name) {
    DWORD n = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (n == 0) return {};
    std::wstring path(n, L'\0');
    n = GetFullPathNameW(name.c_str(), n, path.data(), nullptr);
    if (n == 0 || n >= path.size()) return {};
    path.resize(n);
    return path;
}

// A name as the wide functions take it. A path of PLAIN_PATH characters or
// more, on a drive or a share, goes as "\\?\" and its full path, which
// knows no limit but 32,767; every other name as it is, so that the names of
// devices (NUL, CON, \\.\pipe\...) keep their meaning.
std::wstring wide(const std::string& name) {
    std::wstring w = name.empty() ? std::wstring() : utf16(name, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (w.empty()) w = utf16(name, CP_ACP, 0);
    const std::wstring full = full_path(w);
    if (full.size() < PLAIN_PATH) return w;
    if (full.size() > 2 && full[1] == L':') return L"\\\\?\\" + full;
    if (full.size() > 2 && full[0] == L'\\' && full[1] == L'\\' && full[2] != L'?' && full[2] != L'.')
        return L"\\\\?\\UNC" + full.substr(1);
    return w;
}

FileId id_of_handle(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) return {};
    const unsigned long long index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return {info.dwVolumeSerialNumber, index, true, GetFileType(h) == FILE_TYPE_CHAR};
}

// A name of a named pipe (\\.\pipe\name, either slash, any case). To open
// one is to connect to the pipe, taking one of its instances; it has no
// identity to be looked at.
bool names_pipe(const std::string& name) {
    auto slash = [&](std::size_t k) { return name[k] == '\\' || name[k] == '/'; };
    return name.size() > 9 && slash(0) && slash(1) && (name[2] == '.' || name[2] == '?') && slash(3) &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str() + 4, 4, "pipe", 4) == CSTR_EQUAL &&
           slash(8);
}

// A handle that reads nothing: folders too may be looked at. A pipe is not
// opened.
HANDLE open_for_identity(const std::string& name) {
    if (names_pipe(name)) return INVALID_HANDLE_VALUE;
    return CreateFileW(wide(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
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

// The temporary output files not yet committed, where the handler of a
// console's Ctrl+C, Ctrl+Break or close can find them: it runs on a thread of
// its own while the run goes on, so a slot is taken and given back under the
// lock. The one state of the process outside the run.
constexpr int TEMP_SLOTS = 8;
std::wstring temp_names[TEMP_SLOTS];
bool temp_used[TEMP_SLOTS];
std::mutex temp_lock;

// Removes every temporary file; the run then ends as the event would end it.
// A file still open goes when its last handle is closed.
BOOL WINAPI on_console_end(DWORD) {
    std::lock_guard<std::mutex> held(temp_lock);
    for (int k = 0; k < TEMP_SLOTS; ++k)
        if (temp_used[k]) DeleteFileW(temp_names[k].c_str());
    return FALSE;
}

// Another program holds the file at name open and lets nobody remove it:
// ReplaceFile would fail (wine's leaving a file of its own in the folder).
bool held_elsewhere(const std::string& name) {
    HANDLE h = CreateFileW(wide(name).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return false;
}

// A temporary file beside the target, put in its place by commit().
class TempOutput : public WinOutput {
public:
    // attributes: those of the file to be replaced, or INVALID_FILE_ATTRIBUTES.
    TempOutput(HANDLE h, int slot, std::string target, DWORD attributes)
        : WinOutput(h, id_of_handle(h)), slot_(slot), target_(std::move(target)), attributes_(attributes) {}
    ~TempOutput() override { discard(); }
    bool commit() override {
        bool ok = WinOutput::commit();
        std::lock_guard<std::mutex> held(temp_lock);
        if (slot_ < 0) return false;
        const std::wstring& temp = temp_names[slot_];
        ok = ok && put_in_place(temp);
        if (ok && attributes_ != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(wide(target_).c_str(), attributes_ & KEPT);
        if (!ok) DeleteFileW(temp.c_str());
        free_slot();
        return ok;
    }
    void discard() override {
        WinOutput::discard();
        std::lock_guard<std::mutex> held(temp_lock);
        if (slot_ < 0) return;
        DeleteFileW(temp_names[slot_].c_str());
        free_slot();
    }
    bool in_place() const override { return false; }

private:
    // ReplaceFile keeps what the old file was besides its bytes (attributes,
    // security, creation time); with no old file, a plain rename. It is
    // handed full paths: wine's takes no other.
    bool put_in_place(const std::wstring& temp) const {
        if (held_elsewhere(target_)) return false;
        const std::wstring target = wide(target_), to = full_path(target), from = full_path(temp);
        if (!to.empty() && !from.empty() &&
            ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return true;
        return GetLastError() == ERROR_FILE_NOT_FOUND &&
               MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    void free_slot() {
        temp_used[slot_] = false;
        slot_ = -1;
    }
    // What the new file takes over from the old one (ReplaceFile does that
    // on Windows; wine's does not).
    static constexpr DWORD KEPT =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    int slot_;
    std::string target_;
    DWORD attributes_;
};

// The folder part of a path with its last backslash, slash or drive colon,
// or "" for a plain name.
std::string folder_of(const std::string& path) {
    std::size_t end = path.find_last_of("\\/:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// A plain file on a disk, of one name and not a link, that can be written:
// a new file can take its place.
bool replaceable(const std::string& name) {
    HANDLE h = open_for_identity(name);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool plain = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
                       info.nNumberOfLinks == 1 &&
                       !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                                  FILE_ATTRIBUTE_READONLY));
    CloseHandle(h);
    return plain;
}

int free_slot() {
    for (int k = 0; k < TEMP_SLOTS; ++k)
        if (!temp_used[k]) return k;
    return -1;
}

}  // namespace

std::string WindowsFileSystem::failure() const {
    // The words of the C library for the common ones, as on other systems.
    switch (error_) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED: return std::strerror(EACCES);
    default: break;
    }
    char text[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(error_),
                             0, text, sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ' || text[n - 1] == '.')) --n;
    return n > 0 ? std::string(text, n) : "error " + std::to_string(error_);
}

std::unique_ptr<InputFile> WindowsFileSystem::open_read(const std::string& name) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    HANDLE h = CreateFileW(wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = GetLastError();
        return nullptr;
    }
    return std::make_unique<WinInput>(h, id_of_handle(h));
}

std::unique_ptr<OutputFile> WindowsFileSystem::create(const std::string& name) {
    // Opened and then emptied, so that a file keeps its attributes (a hidden
    // one would not open with CREATE_ALWAYS); a device is not emptied.
    HANDLE h = CreateFileW(wide(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = GetLastError();
        return nullptr;
    }
    if (GetFileType(h) == FILE_TYPE_DISK && !SetEndOfFile(h)) {
        error_ = GetLastError();
        CloseHandle(h);
        return nullptr;
    }
    return std::make_unique<WinOutput>(h, id_of_handle(h));
}

std::unique_ptr<OutputFile> WindowsFileSystem::replace(const std::string& name) {
    if (names_pipe(name)) return create(name);
    const DWORD attributes = GetFileAttributesW(wide(name).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !replaceable(name)) return create(name);
    const std::string folder = folder_of(name);
    const std::string stem =
        folder + "." + name.substr(folder.size()) + "." + std::to_string(GetCurrentProcessId()) + ".";
    std::lock_guard<std::mutex> held(temp_lock);
    const int slot = free_slot();
    for (int tries = 0; slot >= 0 && tries < 100; ++tries) {
        std::wstring temp = wide(stem + std::to_string(temps_++) + ".tmp");
        HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            break;
        }
        temp_names[slot] = std::move(temp);
        temp_used[slot] = true;
        return std::make_unique<TempOutput>(h, slot, name, attributes);
    }
    return create(name);
}

bool WindowsFileSystem::same_file(const std::string& a, const std::string& b) {
    return id_of_name(a) == id_of_name(b);
}

FileId WindowsFileSystem::id_of(const std::string& name) { return id_of_name(name); }

FileId WindowsFileSystem::stdout_id() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return {};
    return id_of_handle(out);
}

std::string WindowsFileSystem::program_folder() {
    // In UTF-8, as names are handed to the wide functions; a path may be
    // long (the manifest lifts MAX_PATH).
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || n >= path.size()) return {};
    const std::size_t sep = path.find_last_of(L"\\/", n);
    if (sep == std::wstring::npos) return {};
    const int k = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(sep), nullptr, 0, nullptr, nullptr);
    if (k <= 0) return {};
    std::string folder(static_cast<std::size_t>(k), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(sep), folder.data(), k, nullptr, nullptr);
    return folder;
}

void prepare_process() { SetConsoleCtrlHandler(on_console_end, TRUE); }

void tell_stdout_failed() {
    static const char text[] = "mekro: can't write to standard output\n";
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err != nullptr && err != INVALID_HANDLE_VALUE) write_all(err, text, sizeof text - 1);
}

FileStat WindowsFileSystem::stat(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide(name).c_str(), GetFileExInfoStandard, &data)) return {};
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

void StdoutConsole::send(const char* p, std::size_t n) {
    if (failed_ || n == 0) return;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return;  // nowhere to tell
    if (!write_all(out, p, n)) failed_ = true;
}

}  // namespace mekro
