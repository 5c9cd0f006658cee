// One run of the preprocessor: the command line, the opening of the files,
// the line loop and the end of the run. Every unit's state lives in here,
// so a test can make as many fresh preprocessors as it likes.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "cond/cond.hpp"
#include "cond/expr.hpp"
#include "driver/dispatch.hpp"
#include "driver/import.hpp"
#include "driver/include.hpp"
#include "driver/loops.hpp"
#include "driver/options.hpp"
#include "driver/warnings.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "input/reader.hpp"
#include "label/label.hpp"
#include "macro/define.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"
#include "output/block.hpp"
#include "output/marks.hpp"
#include "scan/lexer.hpp"

namespace mekro {

// Standard output as the run writes to it. While the output file is standard
// output's file as well, the output lines made so far go out before each
// message, so that both follow each other in the order they were made.
class RunConsole : public Console {
public:
    RunConsole(Console& to, OutputBlock& out) : to_(to), out_(out) {}
    void write(std::string_view text) override {
        if (follows_output) out_.flush();
        to_.write(text);
    }
    void flush() override { to_.flush(); }
    bool failed() const override { return to_.failed(); }

    bool follows_output = false;

private:
    Console& to_;
    OutputBlock& out_;
};

class Run {
public:
    Run(FileSystem& fs, Console& console, std::vector<std::string> system_includes = default_system_includes());

    // args[0] is the name the program was started by. Returns the exit
    // status: 0, 1 (no input file) or 255.
    int main(const std::vector<std::string>& args);

    const MacroTable& table() const { return table_; }

    // Off: every line goes through the reader's line buffer, none is taken
    // straight from the read block (to check that both ways give the same
    // result).
    void set_block_lines(bool on) { block_lines_ = on; }
    // At most n lines from loops in this run (a fuzzer's short runs).
    void limit_loop_lines(long long n) { reader_.limit_played(n); }

private:
    int run(const std::vector<std::string>& args);
    // The options of the command line handed to the units they set.
    void take_options();
    // What changes beyond the lexical rules when sources are read by an
    // assembler's rules (--syntax other than mekro).
    void assemblers_ways();
    // An included file that is one #ifndef block is not read again while
    // its name is defined (Includer::guard_holds); not under --warn, which
    // looks at every line read.
    void keep_out_guarded();
    // Opens the output and then the input, after the checks that may keep
    // the run from starting: 0, or the status to end with (the message is
    // printed).
    int open_files(const std::string& file_input);
    // Every line of the input, up to its end.
    void read_lines();
    // After the input: the output put in place, the checks of the end, and
    // the summary; the status of the run.
    int end_run();
    // "summary: N error(s)", written without allocating.
    void write_summary();
    // The usage text; why, when not empty, says first what was wrong with
    // a long option, and a pointer to --help follows.
    [[noreturn]] void howto(std::string_view why = {});
    void predefine(const std::string& arg);
    // The headers of --import-defines, after the -d options and before the
    // input.
    void import_headers();
    // Writes the text line; first is its first non-blank byte. padded: the
    // line lies in the read block, which may be read 64 bytes past it.
    void expand_line(std::string_view line, std::size_t first, bool padded = false);
    // The same for a line of the read block whose text before cut holds
    // only words, blanks and separators (Expander::expand_words).
    void words_line(std::string_view line, std::size_t first, std::size_t cut);
    // Its expansion, f the bytes of the line that may begin a call
    // (Expander::firsts).
    void expand_words_line(std::string_view line, std::size_t first, std::size_t cut, std::uint64_t f);
    // Writes what expansion made of line: r.
    void put_result(std::string_view line, const Expander::Result& r, std::size_t first, bool padded);
    // The same for a line of the reader's buffer, whose calls may have put
    // in lines to be read again (--ext).
    void expand_read_line(std::string_view line, std::size_t first);
    void put_read_result(std::string_view line, const Expander::Result& r, std::size_t first);
    // Writes a line as it was read, neither expanded nor cut; first is its
    // first non-blank byte.
    void put_as_read(std::string_view line, std::size_t first);
    // Text lines straight from the read block (driver/text.cpp).
    void block_lines();
    // The same from p in the read block, which ends at e, for a line's text
    // stops Text, and End, the byte that ends a remark before more code, or
    // lex::LINE_END (driver/text.cpp).
    template <ByteClass Text, char End>
    void block_lines_by(const char* p, const char* e);
    // Writes a text line's text, whose first non-blank byte is first.
    // Where a text to put lies: in a string (no byte past it may be read),
    // in the read block (a line without control bytes), or in the
    // expander's or the label groups' buffer (it may hold line breaks).
    // The last two have 64 bytes past the text that may be read.
    enum class TextAt : unsigned char { string, block, buffer };
    template <TextAt Where>
    void put_text(std::string_view text, std::size_t first);
    Place place() const { return Place{positions_.line, positions_.chain(), positions_.chain_version()}; }
    // The dependency file, when one is asked for; false when it could not
    // be written (the message is printed).
    bool write_deps();
    // The end of a run cut short: the output so far put in place, and the
    // dependency file written.
    void end_fatal();
    // Commits the output; false, the failure told, when it could not.
    bool commit_output();
    // The output file: written through the console when standard output
    // writes to that file, else beside its name (FileSystem::replace).
    // at_name: the file at name now.
    std::unique_ptr<OutputFile> open_output(const std::string& name, FileId at_name);
    void opened(const std::string& name, FileId id);
    // The message when the dependency file is the input or the output file,
    // before the run starts; null when it is neither, or a device.
    const char* deps_clash(const std::string& input, const std::string& output);
    // The message when the file at the dependency file's name is, now that
    // the output is in place, the output or a file the run read; empty
    // when it is none of them, or a device.
    std::string deps_clash_at_end();
    // --notes (driver/notes.cpp): the hooks that tell where a line's text
    // came from, set up once.
    void take_notes();
    // A text line with --notes: as expand_line, with each call's body
    // followed, so that reports on it name the body line too.
    void noted_line(std::string_view line, std::size_t first);
    // bodies_: where each output line of the text being processed came
    // from, for the body marks.
    void body_places();
    // The call of the text being processed whose body holds position at,
    // or null.
    const Expander::Span* span_at(std::size_t at) const;
    // The line breaks of the text being processed in [from, to).
    std::size_t breaks_between(std::size_t from, std::size_t to);
    // The body line of call s that position at of the text lies on.
    BodyPlace body_place(const Expander::Span& s, std::size_t at);
    // Where the text at position at of the processed text stands: a body
    // line, or the line read.
    NotePlace place_of(std::size_t at);
    // "FILE:LINE: note: "NAME": REASON", placed on the command line, for a
    // file that could not be opened or written.
    void file_note(const std::string& name, const std::string& reason);

    FileSystem& fs_;
    Console& stdout_;      // the console itself
    RunConsole console_;   // everything the run says goes through here

    Options opts_;
    bool quiet_mode_ = false;
    bool remove_remarks_ = true;
    bool remove_spaces_ = true;
    bool block_lines_ = true;
    Lexer lexer_;  // the rules of the selected syntax

    Positions positions_;
    Reporter rep_;
    MacroTable table_;
    Expander expander_;
    LineReader reader_;
    ExprParser expr_;
    Conditionals cond_;
    Labels labels_;
    Definitions defs_;
    HeaderImport import_;
    Includer includer_;
    Loops loops_;
    Dispatcher dispatcher_;
    Warnings warnings_;

    OutputBlock out_;
    std::unique_ptr<LineMarks> marks_;  // none: no marks
    std::vector<Expander::Span> spans_;  // of the line being processed, with --notes
    std::string_view noted_text_;        // the text label groups run on, with --notes
    std::vector<std::size_t> breaks_;  // of noted_text_, when asked for
    std::vector<BodyPlace> bodies_;
    const std::vector<BodyPlace>* bodies_at_ = nullptr;  // bodies_ while they are of the line written
    std::string lbuf_;

    std::string file_output_;
    // Every file the run opened, once each, in the order first opened.
    std::vector<std::string> opened_;
    std::vector<FileId> opened_ids_;  // of each of opened_
    std::unordered_set<std::string> opened_set_;
    // The headers read, in order, with their identities.
    std::vector<std::pair<std::string, FileId>> headers_;
};

}  // namespace mekro
