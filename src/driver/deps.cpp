/*
 * Builds the text of a make dependency rule in one string, passing each file name through the
 * escaping first.
 */
#include "driver/deps.hpp"

namespace mekro {

std::string make_escape(const std::string& name) {
    std::string out;
    std::size_t backslashes = 0;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '#' || c == ':') {
            out.append(backslashes + 1, '\\');
        } else if (c == '$') {
            out += '$';
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
        out += c;
    }
    return out;
}

std::string make_dependencies(const std::string& output, const std::vector<std::string>& files) {
    std::string text = make_escape(output);
    text += ':';
    for (const std::string& f : files) {
        text += ' ';
        text += make_escape(f);
    }
    text += '\n';
    for (std::size_t k = 1; k < files.size(); ++k) {
        text += make_escape(files[k]);
        text += ":\n";
    }
    return text;
}

}  // namespace mekro
