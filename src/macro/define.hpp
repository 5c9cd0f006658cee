// Definitions: #define, #begindef ... #enddef, #undef and the -d entries of
// the command line, with the header reader and the body encoder they share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.hpp"
#include "input/reader.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"

namespace mekro {

// The longest body of a #begindef, line breaks included: by mekro's rules,
// and once the limits are lifted (by an assembler's rules).
inline constexpr std::size_t MAX_BODY = 1000;
inline constexpr std::size_t LONG_BODY = std::size_t{1} << 20;

// A formal name that the encoder found at the end of a longer word: the
// parameter's index, and the word, up to the name's end, in the text.
struct WordEnd {
    std::size_t param;
    std::size_t word, end;
};

// Encodes text into out: each formal name in mpar (at most MAX_PARAMS of
// them) becomes its parameter byte, a tab a blank, other control bytes but
// the line break are dropped. Stops once out holds limit bytes; returns the
// position in text reached. ends, when given, gets every formal name found
// at the end of a longer word.
std::size_t encode_body(std::string_view text, const std::vector<std::string>& mpar, std::string& out,
                        std::size_t limit = std::string::npos, std::vector<WordEnd>* ends = nullptr);

class Definitions {
public:
    Definitions(MacroTable& table, Expander& expander, LineReader& reader, Reporter& rep)
        : table_(table), expander_(expander), reader_(reader), rep_(rep) {}

    // #define and #begindef in enabled text; pos is just after the keyword.
    void define(std::string& line, std::size_t pos, bool begindef);
    // #undef in enabled text.
    void undef(std::string& line, std::size_t pos);
    // The body of a #begindef in disabled text: read up to #enddef, dropped.
    void skip_body();
    // --ext: defaults and "..." in parameter lists, and loops in bodies.
    void set_ext(bool on) { ext_ = on; }
    // A -d entry: no parameters, no test for an existing name.
    void predefine(std::string_view name, std::string_view body);
    // From now on bodies may be LONG_BODY bytes long.
    void lift_limits() { max_body_ = LONG_BODY; }
    // When set: whether a '#' line of a body (its '#' at hash) is the
    // assembler's, which the body keeps as it stands, its parameters put in.
    // Unset, every '#' line but #enddef is reported.
    std::function<bool(std::string_view line, std::size_t hash)> assembler_line;
    // Under --warn: each text line of a body, before it is expanded; first
    // is its first non-blank byte.
    std::function<void(std::string_view line, std::size_t first)> on_body_line;

    // --warn: a definition that names another macro than the one written,
    // and a parameter that also stands for the end of a longer word.
    bool warn = false;

    // Reads a definition header at j. The number of parameters minus 1
    // (-1 without a list), or nothing after a report.
    std::optional<int> read_macro_def(std::string_view line, std::size_t& j);

private:
    // The formal list whose "(" stands at open, into mpar_: the position
    // after it, or nothing after a report.
    std::optional<std::size_t> read_formals(std::string_view s, std::size_t open);
    // Under --ext, after the formal name that ends at t: its default when
    // "=" follows, into defaults_; the position after it.
    std::size_t read_default(std::string_view s, std::size_t t);
    // What the header and the body said beyond the parameter count.
    MacroArgs take_args();
    // origin, when kept, is told the source line of each body line.
    void read_body(std::string& body, MacroOrigin* origin);
    // For a line whose first non-blank is '#': true when it is an #enddef
    // (with its trailing text checked), else it is reported.
    bool body_directive(std::string_view l, std::size_t hash);
    // Encodes text into out as encode_body does, and under warn warns of
    // each formal name that ends a longer word of it.
    std::size_t encode(std::string_view text, std::string& out, std::size_t limit = std::string::npos);
    // Under warn: the warning of each formal name of ends, once a word.
    void warn_word_ends(std::string_view text, const std::vector<WordEnd>& ends);
    // A body line as encode does it; of a loop line (loop) the keyword, and
    // a #for's NAME and "in", stay as written.
    std::size_t encode_line(std::string_view line, std::string& out, std::size_t limit, bool loop);
    // Under warn: the definition written for the macro written, whose name
    // the expansion turned into name_.
    void check_name(std::string_view written);

    MacroTable& table_;
    Expander& expander_;
    LineReader& reader_;
    Reporter& rep_;
    std::string name_;
    std::vector<std::string> mpar_;
    std::vector<std::optional<std::string>> defaults_;  // beside mpar_, under --ext
    bool variadic_ = false, lines_ = false;
    bool ext_ = false;
    std::string lbuf2_;
    std::size_t max_body_ = MAX_BODY;
};

}  // namespace mekro
