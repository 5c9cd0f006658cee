#include "driver/dispatch.hpp"

#include "scan/scan.hpp"

namespace mekro {

namespace {
enum class Kw { If, Elif, Ifndef, Else, Endif, Enddef, Msg, Error, Include, Undef, Define, Begindef };
struct Keyword {
    const char* word;
    Kw kw;
};
// Tried in this order; the first one that matches is the directive.
constexpr Keyword keywords[] = {
    {"if", Kw::If},       {"ifdef", Kw::If},        {"elif", Kw::Elif},      {"ifndef", Kw::Ifndef},
    {"else", Kw::Else},   {"endif", Kw::Endif},     {"enddef", Kw::Enddef},  {"msg", Kw::Msg},
    {"error", Kw::Error}, {"include", Kw::Include}, {"undef", Kw::Undef},    {"define", Kw::Define},
    {"begindef", Kw::Begindef},
};
}  // namespace

void Dispatcher::dispatch(std::string& line, std::size_t hash) {
    std::size_t k = nextchar(line, hash + 1);
    if (k >= line.size()) return;  // a '#' alone
    for (const Keyword& w : keywords) {
        std::size_t p = match(line, k, w.word);
        if (p == NO_MATCH) continue;
        switch (w.kw) {
        case Kw::If: cond_.do_if(line, p); return;
        case Kw::Elif: cond_.do_elif(line, p); return;
        case Kw::Ifndef: cond_.do_ifndef(line, p); return;
        case Kw::Else: cond_.do_else(line, p); return;
        case Kw::Endif: cond_.do_endif(line, p); return;
        case Kw::Enddef: rep_.error("enddef without begindef"); return;
        case Kw::Msg:
            if (cond_.disable == 0) {
                std::size_t t = nextchar(line, p);
                rep_.say(std::string_view(line).substr(t));
                rep_.say("\n");
            }
            return;
        case Kw::Error:
            if (cond_.disable == 0) rep_.fatal("preprocessing stopped");
            return;
        case Kw::Include: inc_.include(line, p); return;
        case Kw::Undef: defs_.undef(line, p); return;
        case Kw::Define: defs_.define(line, p, false); return;
        case Kw::Begindef: defs_.define(line, p, true); return;
        }
    }
    rep_.error("unknown directive \"" + line.substr(k) + "\"");
}

}  // namespace mekro
