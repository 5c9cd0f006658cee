// Every allocation of a small run fails in turn, once by itself and once
// with every later one failing too (a heap that is used up). Each such run
// must end in the report "out of memory" with status 255, and must leave
// either the old output or a start of the new one under the output's name;
// it must never end by std::terminate.
//
// A program of its own: it replaces the global operator new and delete to
// count and fail allocations, which a test framework allocating around the
// run would upset.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/fs.hpp"
#include "driver/program.hpp"

namespace {

// The allocator's state: a test program's own, outside every run.
long long counted = 0;         // allocations since the count was started
long long fail_at = 0;         // the allocation that fails, 0 for none
bool fail_later = false;       // every allocation after it fails too

// A block of n bytes at a multiple of align, from malloc, with the pointer
// that malloc gave just before it for release() (Windows has no
// aligned_alloc whose blocks free() takes back).
void* aligned(std::size_t n, std::size_t align) {
    if (n > SIZE_MAX - align - sizeof(void*)) return nullptr;
    void* raw = std::malloc(n + align + sizeof(void*));
    if (!raw) return nullptr;
    const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*) + align - 1) / align * align;
    reinterpret_cast<void**>(at)[-1] = raw;
    return reinterpret_cast<void*>(at);
}

void release(void* p) {
    if (p) std::free(static_cast<void**>(p)[-1]);
}

void* take(std::size_t n, std::size_t align, bool throwing) {
    ++counted;
    if (fail_at != 0 && (counted == fail_at || (fail_later && counted > fail_at))) {
        if (!throwing) return nullptr;
        throw std::bad_alloc();
    }
    if (n == 0) n = 1;
    void* p = align == 0 ? std::malloc(n) : aligned(n, align);
    if (!p && throwing) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t n) { return take(n, 0, true); }
void* operator new[](std::size_t n) { return take(n, 0, true); }
void* operator new(std::size_t n, std::align_val_t a) { return take(n, static_cast<std::size_t>(a), true); }
void* operator new[](std::size_t n, std::align_val_t a) { return take(n, static_cast<std::size_t>(a), true); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return take(n, 0, false);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }

namespace {

// Standard output in a fixed buffer: writing it allocates nothing.
class FixedConsole : public mekro::Console {
public:
    void write(std::string_view text) override {
        if (text.size() > sizeof buf_ - len_) {
            overflow_ = true;
            return;
        }
        text.copy(buf_ + len_, text.size());
        len_ += text.size();
    }
    std::string_view text() const { return {buf_, len_}; }
    bool overflowed() const { return overflow_; }

private:
    char buf_[1 << 14];
    std::size_t len_ = 0;
    bool overflow_ = false;
};

const char* const MAIN = R"(#define N 3
#include "inc.asm"
#begindef LOOP
  ldx #N
%%next,push,pcur%%:
  dex
  bne %%ptop,pop%%
#enddef
#define M(p,q) lda p ; q
  M(#X, once) ; remark
  LOOP
#msg hello
  sta $d020 ; "quoted ; text"
#ifdef X
  rts
#endif
)";
// Counted reports, warnings and other line markers: the run goes on to its
// summary.
const char* const FAULTY = R"(#include <inc.asm>
#include "missing.asm"
#bogus
  lda #1 ; a remark \
  cmp #';'
%%push,next,pcur%%:
#if 1
)";
const char* const INC = "  nop ; from inc.asm\n";
const char* const OLD_OUTPUT = "old output\n";
const char* const OLD_DEPS = "old deps\n";

struct Outcome {
    int status;
    std::string said;
    std::string out;  // the file at the output's name, "" when there is none
    std::string deps;
    bool overflowed;
    long long allocations;
};

// The command lines run, each with every allocation failing in turn.
const std::vector<std::vector<const char*>> COMMAND_LINES = {
    {"mekro", "-l", "-dX=1", "--deps=out.d", "-o", "out.s", "main.asm"},
    {"mekro", "--warn", "-r", "-s", "--line-format=ca65", "--label-prefix=L_", "--include-dir=lib", "-o", "out.s",
     "faulty.asm"},
};

// One run of argv, with allocation fail (0: none) failing.
Outcome run_once(const std::vector<const char*>& argv, long long fail, bool later) {
    mekro::MemoryFileSystem fs;
    fs.files["main.asm"] = MAIN;
    fs.files["inc.asm"] = INC;
    fs.files["faulty.asm"] = FAULTY;
    fs.files["lib/inc.asm"] = INC;
    fs.files["out.s"] = OLD_OUTPUT;
    fs.files["out.d"] = OLD_DEPS;
    // Room for the whole output, so that writing it, and reporting that the
    // heap is used up, needs no allocation of the file system's own.
    fs.output_reserve = 4096;
    auto* console = new FixedConsole;
    counted = 0;
    fail_at = fail;
    fail_later = later;
    const int status = mekro::program_main(static_cast<int>(argv.size()), argv.data(), fs, *console);
    fail_at = 0;
    Outcome o{status, std::string(console->text()), fs.files["out.s"], fs.files["out.d"],
              console->overflowed(), counted};
    delete console;
    return o;
}

int failures = 0;

void fail(const char* mode, long long k, const Outcome& o, const char* what) {
    if (++failures > 20) return;
    std::fprintf(stderr, "allocation %lld failing (%s): %s\nstatus %d, said:\n%s---\noutput:\n%s---\n", k, mode, what,
                 o.status, o.said.c_str(), o.out.c_str());
}

bool starts_with(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// What a run whose allocation k failed must have done.
void check(const char* mode, long long k, const Outcome& o, const Outcome& whole) {
    if (o.overflowed) return fail(mode, k, o, "standard output overflowed");
    // The library may do without an allocation (std::string::shrink_to_fit
    // does): the run then goes on as if nothing had failed.
    if (o.status == whole.status && o.said == whole.said && o.out == whole.out && o.deps == whole.deps) return;
    if (o.status != 255) fail(mode, k, o, "status is not 255");
    const std::string report = ": out of memory\n";
    const std::size_t at = o.said.find(report);
    if (at == std::string::npos || o.said.find(report, at + 1) != std::string::npos)
        return fail(mode, k, o, "not exactly one \"out of memory\" report");
    const std::string after = o.said.substr(at + report.size());
    if (after != "" && after != "can't write to depsfile\n") fail(mode, k, o, "more than the report after it");
    if (o.out != OLD_OUTPUT && !starts_with(whole.out, o.out))
        fail(mode, k, o, "the output is neither the old one nor a start of the new one");
    // Written with the output, it names the files opened until the end.
    if (o.deps != OLD_DEPS && !starts_with(o.deps, "out.s: "))
        fail(mode, k, o, "the dependency file is neither the old one nor a new one");
}

}  // namespace

int main() {
    long long total = 0;
    for (const auto& argv : COMMAND_LINES) {
        const Outcome whole = run_once(argv, 0, false);
        if (whole.out.empty() || whole.out == OLD_OUTPUT) {
            std::fprintf(stderr, "a run without failures wrote nothing: status %d\n%s", whole.status, whole.said.c_str());
            return 1;
        }
        for (long long k = 1; k <= whole.allocations; ++k) {
            check("by itself", k, run_once(argv, k, false), whole);
            check("and every later one", k, run_once(argv, k, true), whole);
        }
        total += whole.allocations;
    }
    if (failures != 0) {
        std::fprintf(stderr, "%d failing run(s)\n", failures);
        return 1;
    }
    std::printf("%lld allocations, each failing in turn, by itself and with every later one: no run went wrong\n", total);
    return 0;
}
