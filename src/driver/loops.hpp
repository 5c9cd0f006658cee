// Loops of the extended language (--ext): #rept COUNT[, NAME] ... #endrept
// and #for NAME in ITEM, ... ... #endfor. A loop's body is read once, up to
// its closing line, and then handed to the line reader once for each copy:
// every line of a copy is processed as if it were written out there,
// directives and label groups included, and keeps its source line number.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.hpp"
#include "base/positions.hpp"
#include "input/reader.hpp"
#include "macro/expand.hpp"
#include "macro/table.hpp"
#include "scan/lexer.hpp"

namespace mekro {

// Loops whose copies are being played at once, one inside the other.
inline constexpr std::size_t MAX_LOOP_DEPTH = 16;
inline constexpr unsigned long MAX_COUNT = 65535;

// A #rept count: decimal, $hex or %binary, 0 to MAX_COUNT, then at most
// blanks and a remark. False when it is none.
bool read_count(std::string_view s, unsigned long& count);

class Loops {
public:
    Loops(MacroTable& table, Expander& expander, LineReader& reader, Positions& pos, Reporter& rep,
          const Lexer& lexer)
        : table_(table), expander_(expander), reader_(reader), pos_(pos), rep_(rep), lexer_(lexer) {}

    // The directives in enabled text; pos is just after the keyword.
    void rept(std::string& line, std::size_t pos);
    void for_(std::string& line, std::size_t pos);
    // A loop in disabled text: its body is read and dropped.
    void skip_rept(std::string& line, std::size_t pos);
    void skip_for(std::string& line, std::size_t pos);

    // The lines of text, parted at its line breaks, are read next as source
    // lines, each at line number line.
    void play_text(std::string_view text, long long line);

    enum class Kind : unsigned char { rept, for_ };
    // A loop's end where no loop of kind k is open: reported.
    void stray_end(Kind k);
    // A loop's lines as read, each with its line number.
    struct Body {
        std::vector<std::string> lines;
        std::vector<long long> numbers;
    };

private:
    // What a loop's header says: NAME (none: empty), the number of copies,
    // and for #for the items.
    struct Header {
        std::string name;
        std::size_t count = 0;
        std::vector<std::string> items;
        // Under --notes, the header's line: where NAME is defined.
        std::shared_ptr<const MacroOrigin> origin;
    };
    // The headers after their keywords; nothing after a report.
    std::optional<Header> rept_header(std::string& line, std::size_t pos);
    std::optional<Header> for_header(std::string& line, std::size_t pos);
    // Reads the body of a loop of kind k, and plays its copies when the
    // header h was read.
    void run(Kind k, std::optional<Header> h);
    // Reads the body of a loop of kind k up to its closing line, into body
    // when given. False when the body could not be taken (reported): the
    // input or its file ended first, or a conditional block crosses its end.
    bool read_body(Kind k, Body* body);
    // Plays h.count copies of body. NAME, when not empty, is defined in
    // each as its item, or without items as its index from 0.
    void start(Body body, Header h);
    // Too deep already: reported, and the run ends.
    void check_depth();

    MacroTable& table_;
    Expander& expander_;
    LineReader& reader_;
    Positions& pos_;
    Reporter& rep_;
    const Lexer& lexer_;
    std::string lbuf_;
};

}  // namespace mekro
