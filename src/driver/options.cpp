#include "driver/options.hpp"

#include "mekro_version.hpp"
#include "scan/scan.hpp"

namespace mekro {

namespace {

constexpr std::string_view USAGE =
    "mekro [-oq] file\n"
    "  mekro version " MEKRO_VERSION "\n"
    "  -o file        - define outputfile (default mekro.out)\n"
    "  -dname[=macro] - predefine macro\n"
    "  -r             - don't remove remarks\n"
    "  -s             - don't remove leading spaces\n"
    "  -l             - Insert .line directives for error tracking\n"
    "  -q             - quiet mode\n";

constexpr std::string_view LONG_USAGE_HEAD = "long options:\n  --line-format=FORMAT - line markers as ";
constexpr std::string_view LONG_USAGE =
    " (implies -l)\n"
    "  --label-prefix=TEXT  - generated labels are TEXT and a number (default __)\n"
    "  --include-dir=DIR    - search DIR for #include <name> first (repeatable)\n"
    "  --deps=FILE          - write a make dependency file\n"
    "  --map=OUTFILE        - map assembler messages on standard input back to the sources\n"
    "  --warn               - warn about remarks and characters that hide text\n"
    "  --notes              - add notes under messages that lead to the cause\n"
    "  --syntax=ASM         - read sources as ASM does: mekro, ca65, 64tass, acme, xa or dasm\n"
    "  --ext                - the extended language (#rept, #for, #once, #warning, ...)\n"
    "  --import-defines=FILE - predefine the #define constants of a C header (repeatable)\n"
    "  --help               - this text\n"
    "  --version            - the name and version\n";

constexpr std::string_view VERSION = "mekro " MEKRO_VERSION "\n";

bool is_name(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (is_sep(c)) return false;
    return true;
}

const LineFormat* line_format(std::string_view name) {
    if (const LineFormat* f = line_format_named(name)) return f;
    throw UsageError{};
}

Syntax syntax(std::string_view name) {
    for (const LexRules& r : lex_rows)
        if (r.name == name) return r.syntax;
    throw UsageError{};
}

// One long option: a flag takes no value, every other one a value that is
// not empty.
struct LongOption {
    std::string_view name;
    bool takes_value;
    void (*apply)(Options& o, const std::string& value);
};

const LongOption LONG_OPTIONS[] = {
    {"line-format", true, [](Options& o, const std::string& v) { o.line_format = line_format(v), o.add_dot_lines = true; }},
    {"label-prefix", true,
     [](Options& o, const std::string& v) {
         if (!is_name(v)) throw UsageError{};
         o.label_prefix = v;
     }},
    {"include-dir", true, [](Options& o, const std::string& v) { o.include_dirs.push_back(v); }},
    {"deps", true, [](Options& o, const std::string& v) { o.deps_file = v; }},
    {"map", true, [](Options& o, const std::string& v) { o.map_file = v; }},
    {"warn", false, [](Options& o, const std::string&) { o.warn = true; }},
    {"notes", false, [](Options& o, const std::string&) { o.notes = true; }},
    {"syntax", true, [](Options& o, const std::string& v) { o.syntax = syntax(v); }},
    {"ext", false, [](Options& o, const std::string&) { o.ext = true; }},
    {"import-defines", true, [](Options& o, const std::string& v) { o.import_defines.push_back(v); }},
    {"help", false, [](Options& o, const std::string&) { o.help = true; }},
    {"version", false, [](Options& o, const std::string&) { o.version = true; }},
};

// arg begins with "--".
void long_option(const std::string& arg, Options& opts) {
    const std::size_t eq = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    for (const LongOption& o : LONG_OPTIONS) {
        if (o.name != name) continue;
        const bool has_value = eq != std::string::npos;
        if (has_value != o.takes_value || (has_value && eq + 1 == arg.size())) throw UsageError{};
        o.apply(opts, has_value ? arg.substr(eq + 1) : std::string());
        return;
    }
    throw UsageError{};
}

}  // namespace

std::string_view usage_text() { return USAGE; }
std::string long_usage_text() {
    return std::string(LONG_USAGE_HEAD) + line_format_names() + std::string(LONG_USAGE);
}
std::string_view version_text() { return VERSION; }

void read_command_line(const std::vector<std::string>& args, Options& opts, const OptionActions& act) {
    bool have_input = false;
    for (std::size_t a = 1; a < args.size(); ++a) {
        const std::string& arg = args[a];
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] == '-') {
            long_option(arg, opts);
            if (opts.help || opts.version) return;
            continue;
        }
        if (!arg.empty() && arg[0] == '-') {
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const char c = arg[k];
                if (c == 'o') {
                    if (a + 1 >= args.size()) throw UsageError{};
                    opts.file_output = args[++a];
                    opts.have_output = true;
                    break;
                }
                if (c == 'd') {
                    act.define(arg.substr(k + 1));
                    break;
                }
                if (c == 'r')
                    opts.remove_remarks = false;
                else if (c == 's')
                    opts.remove_spaces = false;
                else if (c == 'l')
                    opts.add_dot_lines = true;
                else if (c == 'q')
                    opts.quiet_mode = true;
                else
                    throw UsageError{};
            }
            continue;
        }
        if (have_input) throw UsageError{};
        have_input = true;
        act.input(arg);
    }
}

}  // namespace mekro
