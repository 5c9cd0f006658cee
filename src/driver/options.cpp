/*
 * Reads the command line into Options and throws UsageError for what it cannot take. Arguments are
 * handled from left to right, and macros and the input file are passed to the caller's actions as
 * they are met, before later arguments are read. Long options are looked up in one table whose
 * rows check and store their own values. The tables of line formats and syntaxes also supply the
 * lists of allowed names in the messages, so a new row there shows up without a change here.
 */
#include "driver/options.hpp"

#include <algorithm>
#include <iterator>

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

// The long usage is in two parts because long_usage_text puts the names of the line formats
// between them.
constexpr std::string_view LONG_USAGE_HEAD = "long options:\n  --line-format=FORMAT - line markers as ";
constexpr std::string_view LONG_USAGE =
    " (implies -l)\n"
    "  --label-prefix=TEXT  - generated labels are TEXT and a number (default __)\n"
    "  --include-dir=DIR    - search DIR for #include <name> first (repeatable)\n"
    "  --deps=FILE          - write a make dependency file\n"
    "  --map=OUTFILE        - map assembler messages on standard input back to the sources (repeatable)\n"
    "  --warn               - warn where mekro's rules silently change what a line says\n"
    "  --notes              - add notes under messages that lead to the cause\n"
    "  --syntax=ASM         - read sources as ASM does: mekro, ca65, 64tass, acme, xa or dasm\n"
    "  --ext                - the extended language (#rept, #for, #once, #warning, ...)\n"
    "  --import-defines=FILE - predefine the #define constants of a C header (repeatable)\n"
    "  --help               - this text\n"
    "  --version            - the name and version\n";

constexpr std::string_view VERSION = "mekro " MEKRO_VERSION "\n";

constexpr std::string_view HELP_POINTER = "  --help         - list the long options\n";

// Used for the label prefix: a single separator anywhere refuses the whole text, and so does an
// empty one.
bool is_name(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (is_sep(c)) return false;
    return true;
}

// A value that is not one its option takes: what the option does take.
struct BadValue {
    std::string allowed;
};

// The names of rows, as the usage text lists them: "a, b or c".
template <class Rows>
std::string names_of(const Rows& rows) {
    std::string t;
    const std::size_t n = std::size(rows);
    for (std::size_t k = 0; k < n; ++k) {
        // The last name gets " or " and the ones between get ", ", so two rows give "a or b" and
        // one row stands alone.
        if (k != 0) t += k + 1 == n ? " or " : ", ";
        t += rows[k].name;
    }
    return t;
}

const LineFormat* line_format(std::string_view name) {
    if (const LineFormat* f = line_format_named(name)) return f;
    // This knows the allowed names but not the argument; long_option catches it and puts the
    // argument in front.
    throw BadValue{"FORMAT is " + names_of(line_formats())};
}

Syntax syntax(std::string_view name) {
    for (const LexRules& r : lex_rows)
        if (r.name == name) return r.syntax;
    throw BadValue{"ASM is " + names_of(lex_rows)};
}

// One long option: a flag takes no value (value is empty), every other one
// a value that is not empty, named value in the messages.
struct LongOption {
    std::string_view name;
    // Empty for a flag, and this is what long_option goes by when it refuses a missing value or an
    // unwanted one.
    std::string_view value;
    // Stores the value, or throws BadValue; a flag gets an empty string.
    void (*apply)(Options& o, const std::string& value);
};

// The order of the rows matters to nearest, which takes the first of equally good ones. Options
// that push_back gather their values when repeated, while for the others the last one given holds.
const LongOption LONG_OPTIONS[] = {
    {"line-format", "FORMAT", [](Options& o, const std::string& v) { o.line_format = line_format(v), o.add_dot_lines = true; }},
    {"label-prefix", "TEXT",
     [](Options& o, const std::string& v) {
         // Thrown before the assignment, so a refused prefix leaves the old one in place.
         if (!is_name(v)) throw BadValue{"TEXT is one name, of letters, digits, '_', '@' and '.'"};
         o.label_prefix = v;
     }},
    {"include-dir", "DIR", [](Options& o, const std::string& v) { o.include_dirs.push_back(v); }},
    {"deps", "FILE", [](Options& o, const std::string& v) { o.deps_file = v; }},
    {"map", "OUTFILE", [](Options& o, const std::string& v) { o.map_files.push_back(v); }},
    {"warn", "", [](Options& o, const std::string&) { o.warn = true; }},
    {"notes", "", [](Options& o, const std::string&) { o.notes = true; }},
    {"syntax", "ASM", [](Options& o, const std::string& v) { o.syntax = syntax(v); }},
    {"ext", "", [](Options& o, const std::string&) { o.ext = true; }},
    {"import-defines", "FILE", [](Options& o, const std::string& v) { o.import_defines.push_back(v); }},
    {"help", "", [](Options& o, const std::string&) { o.help = true; }},
    {"version", "", [](Options& o, const std::string&) { o.version = true; }},
};

// The edits (a byte put in, left out, changed, or two swapped) that turn a
// into b.
std::size_t distance(std::string_view a, std::string_view b) {
    // d[i][j] is the number of edits from the first i bytes of a to the first j bytes of b, filled
    // in so that the smaller cases are ready when needed.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    // Getting from i bytes to none takes i removals, and the row below is the same for bytes put
    // in.
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The cheapest of leaving out a byte of a, putting in one of b, or going on from both,
            // where the comparison adds 1 only if the bytes differ.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two neighbours in the wrong order count as one edit: "etx" to "ext" costs d[1][1] +
            // 1 = 1, where two changes would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The option a typo most likely stands for: the one of fewest edits, at
// most two, or the one that begins the name or that the name begins; null
// when none is that near.
const LongOption* nearest(std::string_view name) {
    const LongOption* best = nullptr;
    // One more than the most edits allowed, so that the strict comparison below accepts 0 to 2 and
    // keeps the earlier row on a tie.
    std::size_t best_d = 3;
    for (const LongOption& o : LONG_OPTIONS) {
        const std::size_t d = distance(name, o.name);
        if (d < best_d) best = &o, best_d = d;
    }
    // An empty name, as in a bare "--", has to stop here: every option name begins with it, and
    // the first row would be suggested.
    if (best != nullptr || name.empty()) return best;
    // For names cut short or run on, which are too many edits away: "inc" is at least 3 from every
    // row but begins "include-dir".
    for (const LongOption& o : LONG_OPTIONS)
        if (o.name.starts_with(name) || name.starts_with(o.name)) return &o;
    return nullptr;
}

// The argument between apostrophes, a control byte in it as \xHH, so
// that the message stays one line.
std::string quoted(std::string_view arg) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string t = "'";
    for (const char c : arg) {
        // A plain char may be signed, and then a byte from 128 up would be negative, pass for a
        // control byte and index HEX out of range. A tab, 9, becomes \x09.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127)
            t.append("\\x").append(1, HEX[u >> 4]).append(1, HEX[u & 15]);
        else
            t += c;
    }
    return t + "'";
}

[[noreturn]] void unknown(const std::string& arg, std::string_view name) {
    std::string why = "unknown option " + quoted(arg);
    if (const LongOption* o = nearest(name)) why.append("; did you mean --").append(o->name).append("?");
    throw UsageError{why};
}

// The reason a value of o that is empty or absent is refused.
std::string needs_value(const std::string& arg, const LongOption& o, bool has_value) {
    const std::string takes = "takes =" + std::string(o.value);
    // "--deps" is answered with "takes =FILE", and "--deps=" with the same and ", not empty".
    if (!has_value) return quoted(arg) + " " + takes;
    return quoted(arg) + " " + takes + ", not empty";
}

// arg begins with "--".
void long_option(const std::string& arg, Options& opts) {
    // Only the first '=' parts name and value, so "--include-dir=a=b" has eq at 13, the 11
    // characters of include-dir as its name and "a=b" as its value.
    const std::size_t eq = arg.find('=');
    const bool has_value = eq != std::string::npos;
    const std::string_view name = std::string_view(arg).substr(2, has_value ? eq - 2 : std::string::npos);
    for (const LongOption& o : LONG_OPTIONS) {
        if (o.name != name) continue;
        // The '=' alone is enough to refuse a flag, so "--warn=" fails as "--warn=x" does.
        if (o.value.empty() && has_value) throw UsageError{quoted(arg) + ": --" + std::string(o.name) + " takes no value"};
        if (!o.value.empty() && (!has_value || eq + 1 == arg.size())) throw UsageError{needs_value(arg, o, has_value)};
        try {
            o.apply(opts, has_value ? arg.substr(eq + 1) : std::string());
        } catch (const BadValue& b) {
            throw UsageError{quoted(arg) + ": " + b.allowed};
        }
        return;
    }
    // Reached only when no row has exactly this name; a shortened name is not accepted, it only
    // gets a suggestion.
    unknown(arg, name);
}

}  // namespace

std::string_view usage_text() { return USAGE; }
std::string_view help_pointer_text() { return HELP_POINTER; }
std::string long_usage_text() {
    return std::string(LONG_USAGE_HEAD) + names_of(line_formats()) + std::string(LONG_USAGE);
}
std::string_view version_text() { return VERSION; }

// Starts at 1, as args[0] is not an option. Whether an input was given at all is not checked here,
// so the caller has to see that act.input was called.
void read_command_line(const std::vector<std::string>& args, Options& opts, const OptionActions& act) {
    bool have_input = false;
    for (std::size_t a = 1; a < args.size(); ++a) {
        const std::string& arg = args[a];
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] == '-') {
            long_option(arg, opts);
            // The rest of the line is then not even checked, though definitions and an input that
            // came earlier have already been passed on.
            if (opts.help || opts.version) return;
            continue;
        }
        if (!arg.empty() && arg[0] == '-') {
            // Letters can share one argument: "-rs" turns off both removals.
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const char c = arg[k];
                if (c == 'o') {
                    if (a + 1 >= args.size()) throw UsageError{};
                    // Stepping a forward keeps the outer loop from reading the file name as an
                    // option or an input, even if it begins with '-'.
                    opts.file_output = args[++a];
                    opts.have_output = true;
                    break;
                }
                if (c == 'd') {
                    // The definition is the rest of the argument, so d must be the last letter:
                    // "-qdX=1" sets quiet mode and defines "X=1".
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
        // An empty argument is no option either, so it comes here and counts as the one input
        // allowed.
        if (have_input) throw UsageError{};
        have_input = true;
        act.input(arg);
    }
}

}  // namespace mekro
