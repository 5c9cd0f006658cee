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
#include "driver/options.hpp"
#include "driver/warnings.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "input/include.hpp"
#include "input/reader.hpp"
#include "label/label.hpp"
#include "macro/define.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"
#include "output/block.hpp"
#include "output/marks.hpp"

namespace mekro {

class Run {
public:
    Run(FileSystem& fs, Console& console, std::vector<std::string> system_includes = default_system_includes());

    // args[0] is the name the program was started by. Returns the exit
    // status: 0, 1 (no input file) or 255.
    int main(const std::vector<std::string>& args);

    const MacroTable& table() const { return table_; }

    // Off: every line takes the general path (to check that the quick one
    // gives the same result).
    void set_quick_lines(bool on) { quick_lines_ = on; }

private:
    int run(const std::vector<std::string>& args);
    [[noreturn]] void Howto();
    void predefine(const std::string& arg);
    // Writes the text line in lbuf_; first is its first non-blank byte.
    void text_line(std::size_t first);
    // Writes plain lines straight from the read buffer.
    void quick_lines();
    Place place() const { return Place{positions_.line, positions_.chain(), positions_.chain_id()}; }
    // The dependency file, when one is asked for; false when it could not
    // be written (the message is printed).
    bool write_deps();
    void opened(const std::string& name);
    std::unique_ptr<LineMarks> line_marks(LineFormat format);

    FileSystem& fs_;
    Console& console_;

    Options opts_;
    bool quiet_mode_ = false;
    bool remove_remarks_ = true;
    bool remove_spaces_ = true;
    bool add_dotLines_ = false;
    bool quick_lines_ = true;

    Positions positions_;
    Reporter rep_;
    MacroTable table_;
    Expander expander_;
    LineReader reader_;
    ExprParser expr_;
    Conditionals cond_;
    Labels labels_;
    Definitions defs_;
    Includer includer_;
    Dispatcher dispatcher_;
    Warnings warnings_;

    OutputBlock out_;
    std::unique_ptr<LineMarks> marks_;  // none: no marks
    std::string lbuf_;

    std::string file_output_;
    // Every file the run opened, once each, in the order first opened.
    std::vector<std::string> opened_;
    std::unordered_set<std::string> opened_set_;
};

}  // namespace mekro
