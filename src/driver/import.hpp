// --import-defines: the object-like #define lines of a C header become
// macros, as the -d options make them, so that C and assembly share one set
// of constants. The header's #if blocks are followed with mekro's own
// condition rules; what the reader cannot take is skipped, and --warn names
// it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/positions.hpp"
#include "cond/cond.hpp"
#include "cond/expr.hpp"
#include "macro/define.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"

namespace mekro {

// A C value's numbers as the assemblers write them: 0x1f and 0X1F become
// $1F, 0b101 %101, an octal 017 the decimal 15, and the suffixes u and l
// (any case, any combination) go. Strings and character literals are left
// as they stand. Nothing when a number is no integer (1.5, 1e3, 0x, 09).
std::optional<std::string> assembler_numbers(std::string_view value);

class HeaderImport {
public:
    HeaderImport(FileSystem& fs, Positions& pos, Reporter& rep, MacroTable& table, Expander& expander,
                 ExprParser& expr, Definitions& defs)
        : fs_(fs), pos_(pos), rep_(rep), table_(table), expander_(expander), expr_(expr), defs_(defs) {}

    // Reads the header of that name; one that cannot be opened is reported.
    void import(const std::string& name);

    bool warn = false;  // name the lines that are skipped
    // Told the name and identity of each header opened, when set.
    std::function<void(const std::string&, FileId)> on_open;

private:
    // Why a line is skipped; only told under --warn.
    void skipped(std::string_view why);
    // The header's text, read line by line in its blocks.
    void lines(const std::string& name, std::string_view data);
    // One line of the header, its comments gone.
    void line(std::string& text);
    void define(std::string_view text, std::size_t pos);
    // #if, #ifdef, #ifndef and #elif: the condition from pos on.
    void condition(std::string_view keyword, std::string& text, std::size_t pos);
    // The condition in mekro's terms, or nothing when it cannot be read so.
    std::optional<std::string> readable(std::string_view cond, bool one_term);

    FileSystem& fs_;
    Positions& pos_;
    Reporter& rep_;
    MacroTable& table_;
    Expander& expander_;
    ExprParser& expr_;
    Definitions& defs_;
    Conditionals* cond_ = nullptr;  // the blocks of the header being read
    long long first_line_ = 0;      // where the current line began
};

}  // namespace mekro
