// Directive dispatch: finds the keyword of a "#" line and hands the line to
// its handler, or carries out #msg, #error and the reports itself.
#pragma once

#include <string>

#include "cond/cond.hpp"
#include "base/error.hpp"
#include "input/include.hpp"
#include "macro/define.hpp"

namespace mekro {

class Dispatcher {
public:
    Dispatcher(Conditionals& cond, Definitions& defs, Includer& inc, Reporter& rep)
        : cond_(cond), defs_(defs), inc_(inc), rep_(rep) {}

    // line holds a directive whose '#' stands at hash.
    void dispatch(std::string& line, std::size_t hash);

private:
    Conditionals& cond_;
    Definitions& defs_;
    Includer& inc_;
    Reporter& rep_;
};

}  // namespace mekro
