// The line reader: logical lines from the current source file, continued
// lines joined, control characters dropped, shorter than the line limit of
// the lexer's rules.
// It owns the stack of open files: every file, the main one and each
// include, is entered through enter() and left here at its end.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/block.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "scan/lexer.hpp"

namespace mekro {

// The line limit of mekro's own rules.
inline constexpr std::size_t MAX_LINE = MEKRO_RULES.max_line;
inline constexpr std::size_t READ_BLOCK = 1 << 17;
// The first block of each depth, made when a file is first entered there:
// most sources fit in it whole. A file that fills it is read on in blocks
// of READ_BLOCK, and so is every later file at that depth.
inline constexpr std::size_t READ_FIRST = 1 << 14;
inline constexpr std::size_t READ_PAD = 3 * COPY_SLACK;
// Lines that players hand out in one run, at most: loops nested deep with
// large counts end the run here instead of running for days.
inline constexpr long long MAX_PLAYED = 1 << 22;

// Lines read once and handed out again, such as the copies of a loop's
// body. A player is read ahead of the file it was started in; a file that
// one of its lines includes is read to its end before the player goes on.
class LinePlayer {
public:
    virtual ~LinePlayer() = default;
    // The next line into out and its number into line; false once there is
    // none left (the player is then dropped).
    virtual bool next(std::string& out, long long& line) = 0;
};

class LineReader {
public:
    LineReader(Positions& pos, Reporter& rep, const Lexer& lexer = MEKRO_LEXER) : pos_(pos), rep_(rep), lexer_(lexer) {}

    // Makes file the current file, read from its first line on; name is how
    // diagnostics show it. The first file entered is the main file. Each
    // later one is entered from the #include at the current line, and the
    // including file goes on after that line once it has ended. A file
    // beyond MAX_LEVELS ends the run with "too many nested includes".
    void enter(std::unique_ptr<InputFile> file, std::string name);

    // Told the line so far each time a backslash joins the next line to it,
    // while the line number is still that of the backslash; when set.
    std::function<void(std::string_view)> on_join;
    // Told, as an included file ends, its whole text and the file, when one
    // read took all of it; when set.
    std::function<void(std::string_view, const InputFile&)> on_whole_file;

    // 0 with the next line in buffer; -1 once the main file has ended.
    int readline(std::string& buffer);

    // The lines of p are read next, in the current file; after them the
    // file goes on after the current line. "loop too long" ends the run
    // once players have handed out MAX_PLAYED lines (limit_played).
    void play(std::unique_ptr<LinePlayer> p);
    // The lines players may hand out in the run: MAX_PLAYED, or fewer for a
    // fuzzer that wants each run short.
    void limit_played(long long n) { max_played_ = n; }
    std::size_t playing() const { return players_.size(); }
    // The number of open files: it drops when the current file ends.
    std::size_t depth() const { return sources_.size(); }
    // The current file's identity (none when no file is open).
    FileId current_id() const { return sources_.empty() ? FileId{} : sources_.back().file->id(); }

    // The unread bytes of the current file's buffer, [p, e). The byte at e
    // is a '\n' that is not input, and READ_PAD readable bytes follow it,
    // so a scan may run ahead in blocks without testing for the end. False
    // when there is no such window (a byte pushed back, no file open).
    bool window(const char*& p, const char*& e) {
        if (sources_.empty() || on_player()) return false;
        Source& s = sources_.back();
        if (s.pushed >= 0 || s.pos >= s.end) return false;
        p = s.data + s.pos;
        e = s.data + s.end;
        return true;
    }
    // The bytes of the window before p have been taken as whole lines.
    void consume(const char* p) { sources_.back().pos = static_cast<std::size_t>(p - sources_.back().data); }

private:
    // An open file and the block it is read through.
    struct Source {
        std::unique_ptr<InputFile> file;
        char* data = nullptr;
        std::size_t pos = 0, end = 0;
        std::size_t room = 0;  // the bytes a read may put into data
        int pushed = -1;  // a byte handed back to begin the next line
        bool eof = false;
        int reads = 0;  // the reads that took bytes into data, up to 2
    };

    struct Played {
        std::unique_ptr<LinePlayer> player;
        std::size_t depth;  // the files open when it started
        long long resume;   // the line the file goes on after
    };
    // A player started in the current file has lines to hand out.
    bool on_player() const { return !players_.empty() && players_.back().depth == sources_.size(); }
    // The next line of the players of the current file; false when they
    // are done.
    bool play_line(std::string& out);

    int get(Source& s);
    bool refill(Source& s);
    // The source's block, read to its end and full, replaced by one of
    // READ_BLOCK bytes.
    void larger_block(Source& s);
    // The current file has ended: back to the one that included it. False
    // when it was the main file.
    bool leave();

    Positions& pos_;
    Reporter& rep_;
    const Lexer& lexer_;
    std::vector<Source> sources_;  // beside pos_.levels, one for each
    std::vector<Played> players_;
    long long played_ = 0;
    long long max_played_ = MAX_PLAYED;
    // One block for each depth, made when first needed and kept: entering a
    // file costs no allocation and no filling. Each holds room bytes, then
    // 1 + READ_PAD.
    std::array<AlignedBlock, MAX_LEVELS> blocks_;
};

}  // namespace mekro
