// Directive dispatch: finds the keyword of a "#" line in one table of
// directives and hands the line to the directive's handler. The table says
// too what a directive does while output is disabled, so no handler looks at
// that itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "cond/cond.hpp"
#include "driver/include.hpp"
#include "driver/loops.hpp"
#include "macro/define.hpp"

namespace mekro {

class Dispatcher {
public:
    Dispatcher(Conditionals& cond, Definitions& defs, Includer& inc, Loops& loops, Positions& pos, Reporter& rep)
        : cond_(cond), defs_(defs), inc_(inc), loops_(loops), pos_(pos), rep_(rep) {}

    // --ext: the directives of the extended language are known too.
    void set_ext(bool on) { ext_ = on; }

    // line holds a directive whose '#' stands at hash. A '#' alone does
    // nothing; a keyword that is no directive's is reported, or, when
    // assembler_line is set, handed to it in enabled text (and dropped in
    // disabled text): the line is the assembler's own.
    void dispatch(std::string& line, std::size_t hash);

    std::function<void(std::string_view line, std::size_t hash)> assembler_line;

    // Whether the '#' line (its '#' at hash) is one of mekro's directives,
    // or a '#' alone.
    bool is_directive(std::string_view line, std::size_t hash) const;

    // The guard of text, the whole text of a file read by lexer's rules,
    // when the file is one #ifndef block that does nothing at all in
    // disabled text, and writes nothing outside it in enabled text. Outside
    // the block only blank lines may stand, and bare remarks when
    // bare_remarks (remarks and leading blanks are cut). In it: text lines
    // and the directives that disabled text passes over, bodies of
    // #begindef, and nested blocks whose conditions are one name each.
    // No line holds a backslash or a control byte, or is too long.
    std::optional<Guard> whole_guard(std::string_view text, const Lexer& lexer, bool bare_remarks) const;

private:
    // Every handler is given the line and the position just after its
    // keyword.
    using Handler = void (Dispatcher::*)(std::string& line, std::size_t pos);
    struct Directive {
        std::string_view keyword;
        Handler enabled;   // what the directive does while output is enabled
        Handler disabled;  // ... and while it is disabled; null: nothing
    };
    static const Directive directives[];
    // Tried after those, and only under --ext.
    static const Directive ext_directives[];
    // The directive of tab whose keyword stands at k, and the position p
    // after the keyword; null when there is none.
    template <std::size_t N>
    static const Directive* find(const Directive (&tab)[N], std::string_view line, std::size_t k, std::size_t& p);
    // The directive of tab whose keyword stands at k, if any: true when
    // one was found (and has been handed the line).
    template <std::size_t N>
    bool run_from(const Directive (&tab)[N], std::string& line, std::size_t k);
    // The directive whose keyword stands at k, of either table (the second
    // under --ext), and p after it; null when there is none.
    const Directive* directive_at(std::string_view line, std::size_t k, std::size_t& p) const;
    // Whether the directive line whose handler in disabled text is h, its
    // keyword ending at p, does nothing there but open and close blocks;
    // open and depth follow the blocks of whole_guard.
    bool quiet_when_disabled(std::string_view line, std::size_t p, Handler h, int& open, int& depth) const;

    // #if and #ifdef: opens a block, taken when the condition holds.
    void if_(std::string& line, std::size_t pos);
    // #ifndef: opens a block, taken when its one term is not defined.
    void ifndef(std::string& line, std::size_t pos);
    // #elif: the block's next branch, taken when no branch was and the
    // condition holds.
    void elif(std::string& line, std::size_t pos);
    // #else: the block's last branch, taken when no branch was.
    void else_(std::string& line, std::size_t pos);
    // #endif: closes the block.
    void endif(std::string& line, std::size_t pos);
    // #enddef outside a body: reported, also in disabled text.
    void stray_enddef(std::string& line, std::size_t pos);
    // #msg: the rest of the line, blanks skipped, printed as it stands.
    void msg(std::string& line, std::size_t pos);
    // #error: "preprocessing stopped", and the run ends.
    void error(std::string& line, std::size_t pos);
    // #include "name" and #include <name>: the file is read next.
    void include(std::string& line, std::size_t pos);
    // #undef: removes a macro.
    void undef(std::string& line, std::size_t pos);
    // #define: a macro of one line.
    void define(std::string& line, std::size_t pos);
    // #begindef: a macro of the lines up to #enddef.
    void begindef(std::string& line, std::size_t pos);
    // #begindef in disabled text: its body is read and dropped.
    void skip_begindef(std::string& line, std::size_t pos);

    // The extended language. #rept and #for, in enabled text: the loop's
    // copies; in disabled text: its body is read and dropped.
    void rept(std::string& line, std::size_t pos);
    void for_(std::string& line, std::size_t pos);
    void skip_rept(std::string& line, std::size_t pos);
    void skip_for(std::string& line, std::size_t pos);
    // #endrept and #endfor outside a body: reported, also in disabled text.
    void stray_endrept(std::string& line, std::size_t pos);
    void stray_endfor(std::string& line, std::size_t pos);
    // #once: later includes of the current file are skipped.
    void once(std::string& line, std::size_t pos);
    // #warning: "file:line: warning: " and the rest of the line as it
    // stands; not counted as an error.
    void warning(std::string& line, std::size_t pos);

    Conditionals& cond_;
    Definitions& defs_;
    Includer& inc_;
    Loops& loops_;
    Positions& pos_;
    Reporter& rep_;
    bool ext_ = false;
};

}  // namespace mekro
