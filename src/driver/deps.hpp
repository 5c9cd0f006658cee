// The make dependency file of a run: the output depends on every file the
// run opened, and each include is a target of its own without a recipe,
// so that make goes on when one is deleted.
#pragma once

#include <string>
#include <vector>

namespace mekro {

// A file name as make reads it in a rule: blanks, '#' and ':' behind a
// backslash (and the backslashes before them doubled), '$' doubled.
std::string make_escape(const std::string& name);

// "output: input include...", then "include:" for each include. files holds
// the input first.
std::string make_dependencies(const std::string& output, const std::vector<std::string>& files);

}  // namespace mekro
