/*
 * Runs one '#' line: the word after the '#' is looked up in a table, and the row's member function
 * gets the line and the offset just past that word. Each row holds two handlers, and the
 * conditionals' disable value, zero in enabled text, picks one of them. The handlers are thin:
 * they pass the line on to the conditionals, definitions, includer or loops, or write through the
 * reporter. Look-ups that only ask about a line use the same rows and run no handler.
 */
#include "driver/dispatch.hpp"

#include "base/compiler.hpp"
#include "scan/scan.hpp"

namespace mekro {

// A keyword is a word, and the one that matches is the word at the '#':
// the order puts the common ones first, and changes nothing else.
const Dispatcher::Directive Dispatcher::directives[] = {
    {"define", &Dispatcher::define, nullptr},
    {"begindef", &Dispatcher::begindef, &Dispatcher::skip_begindef},
    {"include", &Dispatcher::include, nullptr},
    {"endif", &Dispatcher::endif, &Dispatcher::endif},
    {"ifndef", &Dispatcher::ifndef, &Dispatcher::ifndef},
    {"ifdef", &Dispatcher::if_, &Dispatcher::if_},
    {"if", &Dispatcher::if_, &Dispatcher::if_},
    {"else", &Dispatcher::else_, &Dispatcher::else_},
    {"elif", &Dispatcher::elif, &Dispatcher::elif},
    {"undef", &Dispatcher::undef, nullptr},
    {"enddef", &Dispatcher::stray_enddef, &Dispatcher::stray_enddef},
    {"msg", &Dispatcher::msg, nullptr},
    {"error", &Dispatcher::error, nullptr},
};

// The loops need a skipping handler of their own: with null there, the body's lines would be
// dispatched one by one in disabled text and the closing #endrept or #endfor reported as stray.
const Dispatcher::Directive Dispatcher::ext_directives[] = {
    {"rept", &Dispatcher::rept, &Dispatcher::skip_rept},
    {"endrept", &Dispatcher::stray_endrept, &Dispatcher::stray_endrept},
    {"for", &Dispatcher::for_, &Dispatcher::skip_for},
    {"endfor", &Dispatcher::stray_endfor, &Dispatcher::stray_endfor},
    {"once", &Dispatcher::once, nullptr},
    {"warning", &Dispatcher::warning, nullptr},
};

// In line: every directive line looks its keyword up here. A keyword is a
// word, so the one that matches is the word at k, and no other one does.
template <std::size_t N>
MEKRO_INLINE const Dispatcher::Directive* Dispatcher::find(const Directive (&tab)[N], std::string_view line, std::size_t k,
                                              std::size_t& p) {
    const std::size_t e = word_end(line, k);
    const std::string_view word = std::string_view(line).substr(k, e - k);
    for (const Directive& d : tab) {
        // The length test comes first, so an empty word, when no name byte stands at k, fails
        // before its first byte is read.
        if (d.keyword.size() != word.size() || d.keyword[0] != word[0] || d.keyword != word) continue;
        p = e;
        return &d;
    }
    return nullptr;
}

template <std::size_t N>
bool Dispatcher::run_from(const Directive (&tab)[N], std::string& line, std::size_t k) {
    std::size_t p;
    const Directive* d = find(tab, line, k, p);
    if (!d) return false;
    const Handler h = cond_.disable == 0 ? d->enabled : d->disabled;
    // A null handler still counts as handled: #define in disabled text does nothing, yet true
    // keeps the line from the assembler and from the unknown directive error.
    if (h) (this->*h)(line, p);
    return true;
}

// The header declares the tables without a bound, so find can deduce N only in this file, below
// their definitions; whole_guard, defined elsewhere, looks keywords up through this function.
const Dispatcher::Directive* Dispatcher::directive_at(std::string_view line, std::size_t k, std::size_t& p) const {
    const Directive* d = find(directives, line, k, p);
    return d || !ext_ ? d : find(ext_directives, line, k, p);
}

bool Dispatcher::is_directive(std::string_view line, std::size_t hash) const {
    const std::size_t k = nextchar(line, hash + 1);
    std::size_t p;
    // The end test stands first so that find is given only a k inside the line.
    return k >= line.size() || find(directives, line, k, p) || (ext_ && find(ext_directives, line, k, p));
}

void Dispatcher::dispatch(std::string& line, std::size_t hash) {
    const std::size_t k = nextchar(line, hash + 1);
    if (k >= line.size()) return;  // a '#' alone
    if (run_from(directives, line, k)) return;
    if (ext_ && run_from(ext_directives, line, k)) return;
    // Without assembler_line the error is reported in disabled text too, as disable is looked at
    // only in the other branch.
    if (!assembler_line) {
        rep_.error("unknown directive \"" + line.substr(k) + "\"");
    } else if (cond_.disable == 0) {
        assembler_line(line, hash);
    }
}

// The conditionals get their lines in disabled text as well, because a nested #if there must still
// pair with its own #endif.
void Dispatcher::if_(std::string& line, std::size_t pos) { cond_.do_if(line, pos); }
void Dispatcher::ifndef(std::string& line, std::size_t pos) { cond_.do_ifndef(line, pos); }
void Dispatcher::elif(std::string& line, std::size_t pos) { cond_.do_elif(line, pos); }
void Dispatcher::else_(std::string& line, std::size_t pos) { cond_.do_else(line, pos); }
void Dispatcher::endif(std::string& line, std::size_t pos) { cond_.do_endif(line, pos); }
void Dispatcher::stray_enddef(std::string&, std::size_t) { rep_.error("enddef without begindef"); }

void Dispatcher::msg(std::string& line, std::size_t pos) {
    rep_.say(std::string_view(line).substr(nextchar(line, pos)));
    rep_.say("\n");
}

void Dispatcher::error(std::string& line, std::size_t pos) {
    rep_.fatal("preprocessing stopped", [&] {
        // With no text after the keyword the note is left out.
        const std::string_view text = std::string_view(line).substr(nextchar(line, pos));
        if (!text.empty()) rep_.note("#error " + std::string(text));
    });
}
void Dispatcher::include(std::string& line, std::size_t pos) { inc_.include(line, pos); }
void Dispatcher::undef(std::string& line, std::size_t pos) { defs_.undef(line, pos); }
// The flag alone tells the two forms apart: false for one line, true for a body up to #enddef.
void Dispatcher::define(std::string& line, std::size_t pos) { defs_.define(line, pos, false); }
void Dispatcher::begindef(std::string& line, std::size_t pos) { defs_.define(line, pos, true); }
void Dispatcher::skip_begindef(std::string&, std::size_t) { defs_.skip_body(); }

void Dispatcher::rept(std::string& line, std::size_t pos) { loops_.rept(line, pos); }
void Dispatcher::for_(std::string& line, std::size_t pos) { loops_.for_(line, pos); }
void Dispatcher::skip_rept(std::string& line, std::size_t pos) { loops_.skip_rept(line, pos); }
void Dispatcher::skip_for(std::string& line, std::size_t pos) { loops_.skip_for(line, pos); }
void Dispatcher::stray_endrept(std::string&, std::size_t) { loops_.stray_end(Loops::Kind::rept); }
void Dispatcher::stray_endfor(std::string&, std::size_t) { loops_.stray_end(Loops::Kind::for_); }
void Dispatcher::once(std::string& line, std::size_t pos) {
    if (!ends_operands(line, pos))
        rep_.error("syntax", [&] { rep_.note(expected("the end of the line after #once", line, nextchar(line, pos))); });
    // Reached after the syntax error too, so text behind #once does not cancel its effect.
    inc_.once();
}
void Dispatcher::warning(std::string& line, std::size_t pos) {
    rep_.warning(std::string_view(line).substr(nextchar(line, pos)), pos_.line);
}

}  // namespace mekro
