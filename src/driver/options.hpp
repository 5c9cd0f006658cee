// The command line: option letters, long options and the one input file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/marks.hpp"
#include "scan/rules.hpp"

namespace mekro {

struct Options {
    bool quiet_mode = false;
    bool remove_remarks = true;
    bool remove_spaces = true;
    bool add_dot_lines = false;
    bool have_output = false;
    std::string file_output;

    const LineFormat* line_format = &line_formats()[0];  // written under -l
    std::string label_prefix = "__";
    std::vector<std::string> include_dirs;
    std::string deps_file;  // empty: none written
    std::vector<std::string> map_files;  // not empty: the run maps positions instead
    bool warn = false;
    bool notes = false;  // notes under messages, leading to the cause
    bool ext = false;    // the extended language
    Syntax syntax = Syntax::mekro;
    std::vector<std::string> import_defines;  // C headers read for #define lines
    bool help = false;
    bool version = false;
};

// Thrown when the command line is not understood: the caller prints the
// usage text. A long option says what is wrong with it in why; a letter
// leaves it empty.
struct UsageError {
    std::string why;
};

// What the scan hands back as it meets it, in order: the text after a
// letter d, and the input file name.
struct OptionActions {
    std::function<void(const std::string&)> define;
    std::function<void(const std::string&)> input;
};

// Reads args[1..] into opts. The scan stops early at --help or --version.
void read_command_line(const std::vector<std::string>& args, Options& opts, const OptionActions& act);

std::string_view usage_text();
// The line after the usage text when a long option was not understood.
std::string_view help_pointer_text();
// The long options, as --help lists them after the usage text.
std::string long_usage_text();
std::string_view version_text();

}  // namespace mekro
