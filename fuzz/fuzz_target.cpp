// Fuzz target: the whole preprocessor, in memory, on arbitrary bytes.
//
// Input layout:
//   byte 0      option bits: 1 -r, 2 -s, 4 -l, 8 -q, 16 a -d option follows,
//               96 (two bits) how often a guard block is put into the main
//               file (never, after every line, every 3rd, every 8th line),
//               128 which guard shape comes first
//   if byte 1 is 0xC4, it and byte 2 ask for long options:
//               7 (three bits) --line-format: none, mekro, ca65, cpp,
//               comment, ca65 again (its marks carry the most state), the
//               option with no value, a value from the input;
//               24 (two bits) --label-prefix: none, two 0xC4 bytes, @L, a
//               text from the input; 32 --warn; 64 the long options after
//               the file name, in place of first; 128 --ext (a plain run
//               has it too), its loops held to LOOP_LINES lines.
//               Then, as these bits ask, the texts: one length byte n
//               (0..31) and n bytes each, the prefix first
//   if 16 set:  one length byte n (0..31), then n bytes of the -d text
//   the rest    the main file main.asm
//
// Why 0xC4 opens the second option byte: that byte is taken out of every
// byte the input supplies (see below), so in an input made before the long
// options it meant nothing, and such an input keeps its meaning unless its
// byte 1 happened to be one.
//
// The main file can #include a few small files of a memory file system, in
// both forms (the <name> form looks under sys/1/ ... sys/6/), a folder, and
// the output file. Its reads are cut short at a size that the input's length
// picks, so that lines fall across the edges of the reader's blocks.
//
// Besides "no crash, no leak, no undefined behaviour, ends in time" the run
// must keep these promises:
//   - the status is 0 or 255 (an input file is always named);
//   - status 0 goes with no report and "done, no errors" as the last thing
//     said (nothing at all under -q); status 255 with a last "summary: N
//     error(s)" line whose N is the number of reports made, or with a fatal
//     report as the last report and no summary;
//   - the output holds no control byte but tab and line end, ends with a
//     line end, and under -l or a line format begins with a mark of its
//     format (ca65's with a ".dbg file");
//   - a bad long option (a line format with no value or one of no format, a
//     prefix that is no name) gets one line "mekro: ..." that names it, the
//     usage text and the pointer at --help (or the usage text alone, when a
//     bad -d option comes first), status 255 and no output;
//   - a run with line marks (-l or a line format), --warn or the 0xC4
//     prefix says and writes
//     what the same run says without them (the plain run) but for these:
//     its output is the plain output with marks put in, each well-formed
//     (the name of a file of the run and one of its lines; ca65's ".dbg
//     file" with the file's size); when no line of the plain output looks
//     like a mark, every mark stands before a text line (cpp's before every
//     one, ca65's ".dbg file" before a ".dbg line" of a file declared
//     before); its generated labels are those of the plain run with the
//     prefix in place of "__" (no input byte is 0xC4, so no other text can
//     hold the prefix); what it says is what the plain run says with
//     warnings put in, each "file:line: warning: " and one of their texts,
//     with a line of that file, and not counted;
//   - the macro table holds at most 300 entries, and no body a byte that no
//     definition can put there;
//   - nothing from a block that is disabled comes out. The guard blocks are
//     disabled whatever the input does: the byte 0xC4 (a name character) is
//     taken out of every byte the input supplies, so no macro name can ever
//     hold it, and the guards test "#if <0xC4>" and the like, which is
//     false. Every line in a guard begins with 0xC4, so none of them is a
//     directive, and a guard starts on a fresh line, after an #enddef that
//     closes any macro body being read. So no 0xC4 byte may reach the output
//     or the macro table. Once per process the opposite is checked: a
//     marked line in enabled text does come out;
//   - every line of the input, expanded with the macros that the run ended
//     with, comes out as a plain byte-by-byte model of the expansion has it,
//     with the same reports;
//   - the line reader splits the main file into the lines, line numbers and
//     reports of a byte-at-a-time model of its rules;
//   - every line of the input, in order, comes out of the label functions
//     as out of a plain model of them (with the prefix of the run), with
//     the same reports, counter and stack;
//   - the same run with every line taken the general way (none straight
//     from the read block) and whole blocks read says and writes exactly
//     the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "input/reader.hpp"
#include "label/label.hpp"
#include "macro/expand.hpp"
#include "scan/scan.hpp"

namespace {

constexpr char MARK = '\xC4';

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    if (!detail.empty()) {
        std::fprintf(stderr, "--- detail (%zu bytes)\n", detail.size());
        std::fwrite(detail.data(), 1, std::min<std::size_t>(detail.size(), 4000), stderr);
        std::fprintf(stderr, "\n---\n");
    }
    std::abort();
}

// Every write kept apart: a report is one write that ends in a line end
// (but for the one that the heap ran out, see whole_reports), while #msg
// writes its text (which never holds a line end) and then "\n".
class Chunks : public mekro::StringConsole {
public:
    std::vector<std::string> parts;
    void write(std::string_view t) override {
        StringConsole::write(t);
        parts.emplace_back(t);
    }
};

const char* const FIXTURES[][2] = {
    {"defs.inc",
     "; macros for everyone\n"
     "#define WORD .word\n"
     "#define PAIR(a,b) a,b\n"
     "#ifndef SEEN\n"
     "#define SEEN\n"
     "#endif\n"
     "#begindef SAVE(r)\n"
     "  push r\n"
     "%%next,push%%: nop\n"
     "#enddef\n"
     "\tWORD PAIR(1,2)\n"},
    {"labels.inc",
     "#include \"defs.inc\"\n"
     "%%push%%\n"
     "loop%%pcur%%: dec x\n"
     "\tbne %%ptop%%\n"
     "%%pop,next%%\n"
     "#if SEEN & !NOPE\n"
     "  SAVE(a) ; kept\n"
     "#else\n"
     "  never\n"
     "#endif\n"},
    {"empty.inc", ""},
    {"tail.inc", "#define TAIL(x) x x\nlast line \\"},
    {"sys/3/io.inc", "#msg io\nIO_PORT = $d000\n#include <last.inc>\n"},
    {"sys/6/last.inc", "#begindef LAST\nrts\n"},
    {"dir/", ""},
};

const char* const SYSTEM_INCLUDES[] = {"sys/1/%s", "sys/2/%s", "sys/3/%s", "sys/4/%s", "sys/5/%s", "sys/6/%s"};

// A guard: a block that is disabled whatever state the run is in. x is the
// marked line (0xC4 and then a line of the input).
std::string guard(int shape, const std::string& x) {
    const std::string m(1, MARK);
    std::string g = "\n\n#enddef\n";
    switch (shape) {
    case 0: g += "#if " + m + "\n" + x + "#endif\n"; break;
    case 1: g += "#ifndef !" + m + "\n" + x + "#endif\n"; break;
    case 2: g += "#if !" + m + "\n#else\n" + x + "#endif\n"; break;
    case 3: g += "#if " + m + "\n" + x + "#elif " + m + " | !!" + m + " & " + m + "\n" + x + "#endif\n"; break;
    case 4: g += "#if !" + m + "\n#elif !" + m + "\n" + x + "#else\n" + x + "#endif\n"; break;
    default:
        g += "#ifdef (" + m + ")\n" + x + "#if !" + m + "\n" + x + "#else\n" + x + "#endif\n" + x + "#endif\n";
        break;
    }
    return g;
}

std::string marked(std::string_view line) {
    std::string x(1, MARK);
    for (char c : line.substr(0, 300))
        if (c != '\\' && c != '\n') x += c;  // no continuation, no early line end
    x += '\n';
    return x;
}

bool is_report(const std::string& p) {
    // "...name:line: message\n", possibly after an "In file" chain.
    if (p.size() < 2 || p.back() != '\n') return false;
    return p.find(": ") != std::string::npos;
}

bool starts_with(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

bool fatal_report(const std::string& p) {
    static const char* const fatal[] = {": too deep if\n", ": preprocessing stopped\n", ": too many nested includes\n",
                                        ": too many defines\n\n", ": out of memory\n", ": too deep loop\n", ": loop too long\n"};
    for (const char* f : fatal) {
        std::size_t n = std::strlen(f);
        if (p.size() >= n && p.compare(p.size() - n, n, f) == 0) return true;
    }
    return false;
}

// Macro expansion of one line as a plain byte-by-byte scan with a linear
// lookup, to hold the expander's block ways against. Reports are collected
// as texts; false when the line would outgrow the expander's limit.
struct Model {
    const mekro::MacroTable& t;
    bool remarks;
    std::vector<std::string> reports;

    long lookup(std::string_view name) const {
        for (std::size_t k = 0; k < t.defcount(); ++k)
            if (t[k].name == name) return static_cast<long>(k);
        return -1;
    }

    // The expansion of a call of m whose name ends at e; false when the call
    // is abandoned.
    bool call(const mekro::Macro& m, std::string_view s, std::size_t e, std::string& exp, std::size_t& after) {
        if (m.parcount == 0) {
            exp = m.body;
            after = e;
            return true;
        }
        std::string_view args[mekro::MAX_PARAMS];
        std::size_t p = e;
        bool q = false;
        for (int a = 0; a < m.parcount; ++a) {
            char c = mekro::at(s, p);
            if (c == ')') {
                reports.push_back("missing parameter");
                return false;
            }
            if (c != ',' && !(a == 0 && c == '(')) {
                reports.push_back("syntax");
                return false;
            }
            std::size_t start = mekro::nextchar(s, p + 1);
            for (p = start; p < s.size(); ++p) {
                if (s[p] == '"')
                    q = !q;
                else if (!q && (s[p] == ',' || s[p] == ')'))
                    break;
            }
            if (p >= s.size() && q) reports.push_back("unterminated string");
            std::string_view arg = s.substr(start, p - start);
            if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
            args[a] = arg;
        }
        char c = mekro::at(s, p);
        if (c == ',') {
            reports.push_back("too many parameters");
            return false;
        }
        if (c != ')') {
            reports.push_back("syntax");
            return false;
        }
        after = p + 1;
        exp.clear();
        for (char b : m.body) {
            unsigned u = static_cast<unsigned char>(b);
            if (u >= mekro::PARAM_BASE && u < mekro::PARAM_BASE + mekro::MAX_PARAMS) {
                if (u - mekro::PARAM_BASE < static_cast<unsigned>(m.parcount)) exp += args[u - mekro::PARAM_BASE];
            } else {
                exp += b;
            }
        }
        return true;
    }

    bool process(std::string& line, std::size_t from) {
        if (from >= line.size()) return true;
        const std::string s = line.substr(from);
        std::string out;
        bool in_word = false, quote = false, str_quote = false;
        std::size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (in_word) {
                if (mekro::is_sep(c)) in_word = false;
            } else if (!quote && !str_quote && !mekro::is_sep(c)) {
                std::size_t e = mekro::word_end(s, i);
                long k = lookup(std::string_view(s).substr(i, e - i));
                if (k < 0 || (t[k].parcount > 0 && mekro::at(s, e) != '(')) {
                    in_word = true;
                } else {
                    std::string exp;
                    std::size_t after = 0;
                    if (!call(t[k], s, e, exp, after)) {
                        out.append(s, i);
                        i = s.size();
                        break;
                    }
                    out += exp;
                    if (out.size() > mekro::MAX_EXPANDED) return false;
                    i = after;
                    in_word = quote = str_quote = false;
                    continue;
                }
            }
            if (remarks && !quote && !str_quote && c == ';') break;
            if (c == '"' && !quote) str_quote = !str_quote;
            quote = c == '\\';
            out += c;
            ++i;
        }
        // The bound holds for the whole text, its unexpanded rest included.
        if (out.size() > mekro::MAX_EXPANDED) return false;
        line.replace(from, std::string::npos, out);
        return true;
    }
};

// Every line of the input, as the reader would deliver it, expanded by the
// expander and by the model with the macros the run ended with.
void check_expansion(const mekro::MacroTable& t, const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::string line;
        for (std::size_t k = pos; k < end && line.size() < mekro::MAX_LINE; ++k) {
            unsigned char u = static_cast<unsigned char>(text[k]);
            if (u >= 32 || u == '\t') line += text[k];
        }
        pos = end + 1;
        for (bool remarks : {true, false}) {
            for (std::size_t from : {std::size_t{0}, std::size_t{3}}) {
                Model model{t, remarks, {}};
                std::string want = line;
                if (!model.process(want, from)) continue;
                mekro::Positions positions;
                mekro::StringConsole console;
                mekro::Reporter rep(positions, console);
                mekro::Expander expander(t, rep, remarks);
                std::string got = line;
                expander.process_line(got, from);
                std::string said;
                for (const std::string& r : model.reports) said += "<command line>:0: " + r + "\n";
                if (got != want || console.text != said)
                    fail("the expander and the model differ", line + "\n--- expander\n" + got + "\n" + console.text +
                                                                 "--- model\n" + want + "\n" + said);
            }
        }
    }
}

// The label functions as a plain scan of the line, with their own counter
// and stack, to hold the block ways of the real ones against.
struct LabelModel {
    std::string prefix;
    long count = 0;
    long stack[mekro::LABEL_STACK] = {};
    int sp = 0;
    std::vector<std::string> reports;

    // Runs the group at i; true with the position after it and its label.
    bool group(const std::string& l, std::size_t i0, std::size_t& end, std::string& label) {
        bool printed = false;
        label = prefix + "null";
        auto print = [&]() {
            if (printed) reports.push_back("more than one print command in specialfunction");
            printed = true;
        };
        auto arg = [&](std::size_t& n) {
            if (mekro::at(l, n) == ' ' && mekro::at(l, n + 1) >= '1' && mekro::at(l, n + 1) <= '9') {
                n += 2;
                return l[n - 1] - '0';
            }
            return 1;
        };
        std::size_t i = i0 + 2;
        while (i < l.size()) {
            if (l[i] == '%' && mekro::at(l, i + 1) == '%') {
                end = i + 2;
                if (!printed) label.clear();
                return true;
            }
            if (l[i] == '%') {
                reports.push_back("unknown specialfunction");
                ++i;
                continue;
            }
            std::size_t n;
            if ((n = mekro::match(l, i, "next")) != mekro::NO_MATCH) {
                ++count;
            } else if ((n = mekro::match(l, i, "pcur")) != mekro::NO_MATCH) {
                label = prefix + std::to_string(count);
                print();
            } else if ((n = mekro::match(l, i, "ptop")) != mekro::NO_MATCH) {
                if (sp == 0)
                    reports.push_back("specialstack underflow");
                else
                    label = prefix + std::to_string(stack[sp - 1]);
                print();
            } else if ((n = mekro::match(l, i, "plast")) != mekro::NO_MATCH) {
                int d = arg(n);
                if (sp <= d) {
                    label = prefix + "null";
                    reports.push_back("specialstack underflow");
                } else {
                    label = prefix + std::to_string(stack[sp - 1 - d]);
                }
                print();
            } else if ((n = mekro::match(l, i, "push")) != mekro::NO_MATCH) {
                if (sp == mekro::LABEL_STACK)
                    reports.push_back("specialstack overflow");
                else
                    stack[sp++] = count;
            } else if ((n = mekro::match(l, i, "pop")) != mekro::NO_MATCH) {
                if (sp == 0)
                    reports.push_back("specialstack undeflow");
                else
                    --sp;
            } else if ((n = mekro::match(l, i, "swap")) != mekro::NO_MATCH) {
                int d = arg(n);
                if (sp <= d) {
                    label = prefix + "null";
                    reports.push_back("specialstack underflow");
                } else {
                    std::swap(stack[sp - d], stack[sp - 1 - d]);
                }
            } else {
                reports.push_back("unknown specialfunction");
                for (n = i; n < l.size() && l[n] != ',' && l[n] != '%'; ++n) {
                }
            }
            if (mekro::at(l, n) == ',') {
                i = n + 1;
            } else {
                i = n;
                if (n < l.size() && l[n] != '%') reports.push_back("\",\" expected");
            }
        }
        reports.push_back("unterminated specialfunction");
        return false;
    }

    void process(std::string& line) {
        std::string out;
        bool quote = false, str_quote = false;
        std::size_t i = 0;
        while (i < line.size()) {
            std::size_t end;
            std::string label;
            if (!quote && !str_quote && line[i] == '%' && mekro::at(line, i + 1) == '%' && group(line, i, end, label)) {
                out += label;
                i = end;
                continue;
            }
            const char c = line[i];
            if (c == '"' && !quote) str_quote = !str_quote;
            quote = c == '\\';
            out += c;
            ++i;
        }
        line = out;
    }
};

// Every line of the input through the label functions and through the
// model, one after the other, so that the counter and the stack carry over.
void check_labels(const std::string& text, const std::string& prefix) {
    LabelModel model;
    model.prefix = prefix;
    mekro::Positions positions;
    mekro::StringConsole console;
    mekro::Reporter rep(positions, console);
    mekro::Labels labels(rep);
    labels.set_prefix(prefix);
    std::string said;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::string line;
        for (std::size_t k = pos; k < end && line.size() < mekro::MAX_LINE; ++k) {
            unsigned char u = static_cast<unsigned char>(text[k]);
            if (u >= 32 || u == '\t') line += text[k];
        }
        pos = end + 1;
        std::string want = line, got = line;
        model.process(want);
        got = std::string(labels.process(got));
        for (const std::string& r : model.reports) said += "<command line>:0: " + r + "\n";
        model.reports.clear();
        bool same_state = model.count == labels.spec_label_count && model.sp == labels.spec_lab_stack_ptr;
        for (int k = 0; same_state && k < model.sp; ++k) same_state = model.stack[k] == labels.spec_lab_stack[k];
        if (got != want || console.text != said || !same_state)
            fail("the label functions and the model differ",
                 line + "\n--- label functions\n" + got + "\n" + console.text + "--- model\n" + want + "\n" + said);
    }
}

// The main file read as logical lines by the line reader, with reads cut
// short at max_read, and by a byte-at-a-time model of its rules.
void check_reader(const std::string& text, std::size_t max_read) {
    // The model: every line with its number, and the reports.
    struct Line {
        long number;
        std::string text;
    };
    std::vector<Line> want;
    std::string want_said;
    {
        std::size_t at = 0;
        int pushed = -1;
        long line = 0;
        for (;;) {
            ++line;
            std::string out;
            bool quoted = false, ended = false;
            for (;;) {
                if (out.size() >= mekro::MAX_LINE) {
                    want_said += "main.asm:" + std::to_string(line) + ": line too long\n";
                    break;
                }
                int c;
                if (pushed >= 0) {
                    c = pushed;
                    pushed = -1;
                } else if (at < text.size()) {
                    c = static_cast<unsigned char>(text[at++]);
                } else {
                    if (quoted) want_said += "main.asm:" + std::to_string(line) + ": stray \\\n";
                    ended = out.empty();
                    break;
                }
                if (c == '\\' && !quoted) {
                    quoted = true;
                    continue;
                }
                if (c == '\n') {
                    if (!quoted) break;
                    ++line;
                    quoted = false;
                    continue;
                }
                if (c < 32 && c != '\t') continue;
                if (quoted) {
                    quoted = false;
                    out += '\\';
                    if (out.size() >= mekro::MAX_LINE) {
                        pushed = c;  // the pair does not fit: c begins the next line
                        continue;
                    }
                }
                out += static_cast<char>(c);
            }
            if (ended) break;
            want.push_back({line, out});
        }
    }

    mekro::MemoryFileSystem fs;
    fs.files["main.asm"] = text;
    fs.max_read = max_read;
    mekro::StringConsole console;
    mekro::Positions positions;
    mekro::Reporter rep(positions, console);
    mekro::LineReader reader(positions, rep);
    positions.push_source_file("main.asm");
    reader.enter(fs.open_read("main.asm"), "main.asm");
    std::string buf;
    std::size_t k = 0;
    for (;; ++k) {
        int rc = reader.readline(buf);
        if (rc == -1) break;
        if (k >= want.size() || want[k].text != buf || want[k].number != positions.line)
            fail("the line reader and the model differ",
                 "line " + std::to_string(k) + " (" + std::to_string(positions.line) + "): " + buf +
                     (k < want.size() ? "\n--- model (" + std::to_string(want[k].number) + "): " + want[k].text : ""));
    }
    if (k != want.size()) fail("the line reader ends early");
    if (console.text != want_said) fail("the line reader reports differ", console.text + "--- model\n" + want_said);
}

// The marked text comes out where it is enabled: so its absence after a
// guard means something. Checked once, before the first input.
void cross_check() {
    const std::string m(1, MARK);
    const std::string probe = m + "probe\n";
    const std::string inputs[] = {probe, "#if !" + m + "\n" + probe + "#endif\n",
                                  "#ifndef " + m + "\n" + probe + "#endif\n",
                                  "#if " + m + "\n#else\n" + probe + "#endif\n"};
    for (const std::string& in : inputs) {
        mekro::MemoryFileSystem files;
        files.files["main.asm"] = in;
        mekro::StringConsole console;
        mekro::Run run(files, console);
        int status = run.main({"mekro", "-q", "main.asm"});
        if (status != 0 || files.files["mekro.out"] != probe) fail("the marked text does not pass where enabled", in);
    }
}

// The lines that loops may make in one run here: enough for every shape
// of loop, few enough that a run ends soon.
constexpr long long LOOP_LINES = 20000;

// The long options an input asks for (see the input layout at the top).
enum Format { NO_FORMAT, MEKRO_FORMAT, CA65_FORMAT, CPP_FORMAT, COMMENT_FORMAT };
const char* const FORMAT_NAMES[] = {"", "mekro", "ca65", "cpp", "comment"};
const std::string MARK_PREFIX(2, MARK);

struct LongOptions {
    Format format = NO_FORMAT;
    std::string prefix = "__";  // the labels' prefix the run must use
    bool mark_prefix = false;   // prefix is MARK_PREFIX
    bool warn = false;
    bool ext = false;    // the extended language: loops repeat lines, calls bind otherwise
    bool after = false;  // given after the file name
    bool bad = false;    // the run must refuse the command line
    std::vector<std::string> args;
};

// A text from the input: a length byte (0..31) and as many bytes, without
// 0xC4 (which the input never supplies) and without NUL (which no command
// line can hold).
std::string take_text(const uint8_t* data, std::size_t size, std::size_t& at) {
    std::size_t n = at < size ? (data[at++] & 31u) : 0;
    n = std::min(n, size - at);
    std::string t;
    for (std::size_t k = 0; k < n; ++k)
        if (data[at + k] != static_cast<uint8_t>(MARK) && data[at + k] != 0) t += static_cast<char>(data[at + k]);
    at += n;
    return t;
}

bool is_name(const std::string& t) {
    return !t.empty() && std::none_of(t.begin(), t.end(), [](char c) { return mekro::is_sep(c); });
}

void take_prefix(unsigned bits, const uint8_t* data, std::size_t size, std::size_t& at, LongOptions& lo) {
    switch (bits) {
    case 0: return;
    case 1:
        lo.prefix = MARK_PREFIX;
        lo.mark_prefix = true;
        break;
    case 2: lo.prefix = "@L"; break;
    default:
        lo.prefix = take_text(data, size, at);
        if (!is_name(lo.prefix)) lo.bad = true;
        break;
    }
    lo.args.push_back("--label-prefix=" + lo.prefix);
}

void take_format(unsigned bits, const uint8_t* data, std::size_t size, std::size_t& at, LongOptions& lo) {
    static const Format formats[] = {NO_FORMAT, MEKRO_FORMAT, CA65_FORMAT, CPP_FORMAT, COMMENT_FORMAT, CA65_FORMAT};
    if (bits == 0) return;
    if (bits == 6) {
        lo.args.push_back("--line-format");
        lo.bad = true;
        return;
    }
    std::string name = bits == 7 ? take_text(data, size, at) : FORMAT_NAMES[formats[bits]];
    lo.args.push_back("--line-format=" + name);
    const auto* f = std::find(std::begin(FORMAT_NAMES) + 1, std::end(FORMAT_NAMES), name);
    if (f == std::end(FORMAT_NAMES))
        lo.bad = true;
    else
        lo.format = static_cast<Format>(f - std::begin(FORMAT_NAMES));
}

// The second option byte, when byte 1 is 0xC4, and the texts it asks for.
LongOptions take_long_options(const uint8_t* data, std::size_t size, std::size_t& at) {
    LongOptions lo;
    if (size < 2 || data[1] != static_cast<uint8_t>(MARK)) return lo;
    const unsigned bits = size > 2 ? data[2] : 0;
    at = std::min<std::size_t>(3, size);
    take_prefix((bits >> 3) & 3, data, size, at, lo);
    take_format(bits & 7, data, size, at, lo);
    if (bits & 32) {
        lo.warn = true;
        lo.args.push_back("--warn");
    }
    lo.after = bits & 64;
    if (bits & 128) {
        lo.ext = true;
        lo.args.push_back("--ext");
    }
    return lo;
}

// What an input asks for.
struct Setup {
    unsigned flags = 0;
    LongOptions lo;
    bool define = false;
    std::string def;  // the -d option
    std::string text;       // the input's main file
    std::string main_file;  // with its guard blocks
    std::size_t max_read = 0;

    bool quiet() const { return flags & 8; }
    // The run writes line marks, and in which format.
    Format marks() const { return lo.format != NO_FORMAT ? lo.format : (flags & 4) ? MEKRO_FORMAT : NO_FORMAT; }

    // The command line; plain: without -l and the long options that only
    // change how the output is marked or what is said besides, and with the
    // default prefix in place of MARK_PREFIX.
    std::vector<std::string> args(bool plain) const {
        std::vector<std::string> a{"mekro"};
        const std::vector<std::string> none;
        std::vector<std::string> plain_long =
            lo.mark_prefix || lo.prefix == "__" ? none : std::vector<std::string>{"--label-prefix=" + lo.prefix};
        if (lo.ext) plain_long.push_back("--ext");
        const std::vector<std::string>& longs = plain ? plain_long : lo.args;
        if (!lo.after) a.insert(a.end(), longs.begin(), longs.end());
        if (flags & 1) a.push_back("-r");
        if (flags & 2) a.push_back("-s");
        if ((flags & 4) && !plain) a.push_back("-l");
        if (flags & 8) a.push_back("-q");
        if (define) a.push_back(def);
        a.push_back("main.asm");
        if (lo.after) a.insert(a.end(), longs.begin(), longs.end());
        return a;
    }
    // A plain run says and writes what this one does, but for marks,
    // warnings and the prefix.
    bool has_plain() const { return !lo.bad && (marks() != NO_FORMAT || lo.mark_prefix || lo.warn); }
};

// The main file with a guard block after every line, every 3rd or every
// 8th line, as the flags ask.
std::string with_guards(const std::string& text, unsigned flags) {
    static const int periods[] = {0, 1, 3, 8};
    const int period = periods[(flags >> 5) & 3];
    if (period == 0) return text;
    std::string main_file;
    std::size_t pos = 0;
    int lineno = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        std::string_view line(text.data() + pos, end - pos);
        main_file += line;
        if (lineno % period == period - 1) main_file += guard((lineno / period + (flags >> 7)) % 6, marked(line));
        ++lineno;
        pos = end;
    }
    return main_file;
}

Setup setup_of(const uint8_t* data, std::size_t size) {
    Setup s;
    s.flags = data[0];
    std::size_t at = 1;
    s.lo = take_long_options(data, size, at);
    if (s.flags & 16) {
        s.define = true;
        s.def = "-d" + take_text(data, size, at);
    }
    s.text.reserve(size - at);
    for (std::size_t k = at; k < size; ++k)
        if (data[k] != static_cast<uint8_t>(MARK)) s.text += static_cast<char>(data[k]);
    s.main_file = with_guards(s.text, s.flags);
    // Reads are cut short at a size the input picks, so that lines fall
    // across the edges of the reader's blocks.
    static const std::size_t read_sizes[] = {0, 1, 2, 7, 63, 64, 65, 500};
    s.max_read = read_sizes[size % 8];
    return s;
}

// What a run said and wrote.
struct Outcome {
    int status = 0;
    std::vector<std::string> parts;  // every write to the console
    std::string said;                // all of them
    std::string out;
    bool written = false;
};

void fill(mekro::MemoryFileSystem& files, const Setup& s) {
    for (const auto& f : FIXTURES) files.files[f[0]] = f[1];
    files.files["main.asm"] = s.main_file;
}

Outcome outcome(int status, const Chunks& console, mekro::MemoryFileSystem& files) {
    Outcome o;
    o.status = status;
    o.parts = console.parts;
    o.said = console.text;
    auto it = files.files.find("mekro.out");
    o.written = it != files.files.end();
    if (o.written) o.out = it->second;
    return o;
}

const std::vector<std::string> SYS(std::begin(SYSTEM_INCLUDES), std::end(SYSTEM_INCLUDES));

// The run itself, with the checks on the state it ends in.
Outcome first_run(const Setup& s) {
    mekro::MemoryFileSystem files;
    fill(files, s);
    files.max_read = s.max_read;
    Chunks console;
    mekro::Run run(files, console, SYS);
    run.limit_loop_lines(LOOP_LINES);
    const int status = run.main(s.args(false));
    const mekro::MacroTable& t = run.table();
    if (t.defcount() > mekro::MAX_DEFS) fail("more than 300 macros");
    // The models read each line once, and call every macro as a plain one.
    if (!s.lo.ext) {
        check_expansion(t, s.text);
        check_labels(s.text, s.lo.prefix);
    }
    check_reader(s.main_file, files.max_read);
    for (std::size_t k = 0; k < t.defcount(); ++k) {
        const mekro::Macro& m = t[k];
        if (m.parcount < 0 || m.parcount > mekro::MAX_PARAMS) fail("parameter count out of range");
        if (m.name.find(MARK) != std::string::npos) fail("a macro holds a byte it cannot hold", m.name);
        for (char c : m.body) {
            unsigned char u = static_cast<unsigned char>(c);
            bool ok = u >= 32 || u == 1 || (u >= 2 && u < 2u + static_cast<unsigned>(m.parcount));
            if (!ok || c == MARK) fail("a macro holds a byte it cannot hold", m.name + " = " + m.body);
        }
    }
    return outcome(status, console, files);
}

// Another run of the input, with whole blocks read and with or without the
// block lane.
Outcome another_run(const Setup& s, const std::vector<std::string>& args, bool block) {
    mekro::MemoryFileSystem files;
    fill(files, s);
    Chunks console;
    mekro::Run run(files, console, SYS);
    run.set_block_lines(block);
    run.limit_loop_lines(LOOP_LINES);
    return outcome(run.main(args), console, files);
}

// The lines of a text that ends in a line end (or is empty).
std::vector<std::string_view> lines_of(const std::string& text) {
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t nl = std::min(text.find('\n', pos), text.size());
        lines.emplace_back(text.data() + pos, nl - pos);
        pos = nl + 1;
    }
    return lines;
}

// The text of a file of the run; false for a name that is none.
bool file_text(const Setup& s, std::string_view name, std::string_view& text) {
    if (name == "main.asm") {
        text = s.main_file;
        return true;
    }
    for (const auto& f : FIXTURES) {
        if (name != f[0] || name.back() == '/') continue;
        text = f[1];
        return true;
    }
    return false;
}

// The highest line number in a file of the run, 0 for a name that is none.
// A line too long is cut, and the rest counts as a line of its own.
long long lines_in(const Setup& s, std::string_view name) {
    std::string_view text;
    if (!file_text(s, name, text)) return 0;
    return static_cast<long long>(std::count(text.begin(), text.end(), '\n') + 1 + text.size() / mekro::MAX_LINE);
}

// Reads digits at i into n; false when there are none or too many.
bool number_at(std::string_view t, std::size_t& i, long long& n) {
    const std::size_t from = i;
    n = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - from < 18) n = n * 10 + (t[i++] - '0');
    return i > from && (i == t.size() || t[i] < '0' || t[i] > '9');
}

bool take(std::string_view t, std::size_t& i, std::string_view word) {
    if (t.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
}

// head N " "NAME"" up to the end, NAME a file of the run with line N.
bool number_name(const Setup& s, std::string_view t, std::string_view head) {
    std::size_t i = 0;
    long long n;
    if (!take(t, i, head) || !number_at(t, i, n) || !take(t, i, " \"") || t.size() < i + 1 || t.back() != '"')
        return false;
    return n >= 1 && n <= lines_in(s, t.substr(i, t.size() - 1 - i));
}

// "\t.line N,INNER,...,main.asm", every name a file of the run, N a line of
// the innermost.
bool dot_line(const Setup& s, std::string_view t) {
    std::size_t i = 0;
    long long n;
    if (!take(t, i, "\t.line ") || !number_at(t, i, n) || !t.ends_with(",main.asm")) return false;
    bool first = true;
    while (i < t.size()) {
        if (t[i] != ',') return false;
        const std::size_t e = std::min(t.find(',', i + 1), t.size());
        const long long lines = lines_in(s, t.substr(i + 1, e - i - 1));
        if (lines == 0 || (first && (n < 1 || n > lines))) return false;
        first = false;
        i = e;
    }
    return true;
}

// ".dbg file, "NAME", SIZE, 0" with the file's size, or ".dbg line, "NAME", N".
enum class Mark { none, text, file };
Mark ca65_mark(const Setup& s, std::string_view t, std::string_view& name) {
    std::size_t i = 0;
    const bool file = take(t, i, ".dbg file, \"");
    if (!file && !take(t, i, ".dbg line, \"")) return Mark::none;
    const std::size_t q = t.find('"', i);
    if (q == std::string_view::npos) return Mark::none;
    name = t.substr(i, q - i);
    const long long lines = lines_in(s, name);
    i = q;
    long long n, time;
    if (lines == 0 || !take(t, i, "\", ") || !number_at(t, i, n)) return Mark::none;
    if (!file) return i == t.size() && n >= 1 && n <= lines ? Mark::text : Mark::none;
    std::string_view text;
    file_text(s, name, text);
    const bool ok = n == static_cast<long long>(text.size()) && take(t, i, ", ") && number_at(t, i, time) &&
                    time == 0 && i == t.size();
    return ok ? Mark::file : Mark::none;
}

// What line t of an output in format f is: a mark, or text.
Mark mark_of(const Setup& s, Format f, std::string_view t, std::string_view& name) {
    switch (f) {
    case MEKRO_FORMAT: return dot_line(s, t) ? Mark::text : Mark::none;
    case CA65_FORMAT: return ca65_mark(s, t, name);
    case CPP_FORMAT: return number_name(s, t, "# ") ? Mark::text : Mark::none;
    case COMMENT_FORMAT: return number_name(s, t, "; line ") ? Mark::text : Mark::none;
    default: return Mark::none;
    }
}

// b is a with some lines taken out, each of which is one that drop() takes:
// the lines of b matched as early as they can be (which finds a match
// whenever there is one).
template <class Line, class Drop>
bool is_a_without(const std::vector<Line>& a, const std::vector<Line>& b, Drop drop) {
    std::size_t j = 0;
    for (const Line& x : a) {
        if (j < b.size() && x == b[j])
            ++j;
        else if (!drop(x))
            return false;
    }
    return j == b.size();
}

// When no line of the plain output looks like a mark, the marks of the
// marked output are the lines that look like one: then each stands before
// a text line (ca65's ".dbg file" before a ".dbg line" of the same file,
// which names only files declared before it), cpp's before every one.
void check_mark_order(const Setup& s, Format f, const std::vector<std::string_view>& m) {
    std::vector<std::string> declared;
    std::string_view name, next_name, before;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Mark k = mark_of(s, f, m[i], name);
        const Mark next = i + 1 < m.size() ? mark_of(s, f, m[i + 1], next_name) : Mark::none;
        if (k == Mark::none) {
            if (f == CPP_FORMAT && (i == 0 || mark_of(s, f, m[i - 1], before) == Mark::none))
                fail("a line without its cpp mark", std::string(m[i]));
            continue;
        }
        if (i + 1 == m.size()) fail("a mark at the end of the output", std::string(m[i]));
        if (k == Mark::file) {
            declared.emplace_back(name);
            if (next != Mark::text || next_name != name) fail("a .dbg file not followed by its .dbg line", std::string(m[i]));
        } else {
            if (next != Mark::none) fail("a mark followed by another mark", std::string(m[i]));
            if (f == CA65_FORMAT && std::find(declared.begin(), declared.end(), name) == declared.end())
                fail("a .dbg line of a file not declared", std::string(m[i]));
        }
        if (i == 0 && f == CA65_FORMAT && k != Mark::file) fail("ca65 marks begin with no .dbg file");
    }
}

// The marked output is the plain one with well-formed marks put in, in the
// first line and before text lines.
void check_marks(const Setup& s, const std::string& marked, const std::string& plain) {
    const Format f = s.marks();
    if (f == NO_FORMAT) {
        if (marked != plain) fail("the output differs from the plain run's", marked + "--- plain\n" + plain);
        return;
    }
    const std::vector<std::string_view> m = lines_of(marked), p = lines_of(plain);
    std::string_view name;
    auto is_mark = [&](std::string_view t) { return mark_of(s, f, t, name) != Mark::none; };
    if (!m.empty() && !is_mark(m.front())) fail("the output does not begin with a mark", marked);
    if (!is_a_without(m, p, is_mark))
        fail("the output without its marks differs from the plain run's", marked + "--- plain\n" + plain);
    if (std::none_of(p.begin(), p.end(), is_mark)) check_mark_order(s, f, m);
}

// "NAME:N: warning: TEXT\n", NAME a file of the run with line N, TEXT one
// line.
bool is_warning(const Setup& s, const std::string& p) {
    const std::size_t w = p.find(": warning: ");
    if (w == std::string::npos) return false;
    const std::string_view tail = std::string_view(p).substr(w + 11);
    if (tail.find('\n') + 1 != tail.size()) return false;
    const std::size_t colon = p.rfind(':', w - 1);
    if (colon == std::string::npos) return false;
    std::size_t i = colon + 1;
    long long n;
    return number_at(p, i, n) && i == w && n >= 1 && n <= lines_in(s, std::string_view(p).substr(0, colon));
}

// The plain run: the same status, the same output but for marks and the
// prefix, the same reports but for warnings. Returns what the run said
// without its warnings (as the plain run said it).
std::vector<std::string> check_plain(const Setup& s, const Outcome& first) {
    const Outcome plain = another_run(s, s.args(true), true);
    const std::string all = first.said + "--- plain\n" + plain.said;
    if (plain.status != first.status) fail("the plain run ends with another status", all);
    if (plain.written != first.written) fail("the plain run writes an output where this one does not, or the other way", all);
    std::string out = first.out;
    if (s.lo.mark_prefix)
        for (std::size_t k = out.find(MARK_PREFIX); k != std::string::npos; k = out.find(MARK_PREFIX, k + 2))
            out.replace(k, 2, "__");
    check_marks(s, out, plain.out);
    if (!s.lo.warn) {
        if (first.said != plain.said) fail("the plain run says something else", all);
        return first.parts;
    }
    if (!is_a_without(first.parts, plain.parts, [&](const std::string& p) { return is_warning(s, p); }))
        fail("without its warnings the run says something else than the plain run", all);
    return plain.parts;
}

// What a run with a command line it does not take must do.
void check_refused(const Outcome& o) {
    const std::string tail = std::string(mekro::usage_text()) + std::string(mekro::help_pointer_text());
    const std::size_t eol = o.said.find('\n');
    const bool said = (o.said.starts_with("mekro: ") && eol != std::string::npos && o.said.substr(eol + 1) == tail) ||
                      o.said == mekro::usage_text();
    if (o.status != 255 || !said || o.written) fail("a bad long option without its line, the usage text and the pointer at --help", o.said);
}

// The report that the heap ran out is written in pieces, since it is made
// without allocating: they are put together again, from the piece after
// the last line end before them.
std::vector<std::string> whole_reports(std::vector<std::string> parts) {
    const std::size_t n = parts.size();
    if (n < 2 || parts[n - 2] != "out of memory" || parts[n - 1] != "\n") return parts;
    std::size_t from = n - 2;
    while (from > 0 && !(!parts[from - 1].empty() && parts[from - 1].back() == '\n')) --from;
    for (std::size_t k = from + 1; k < n; ++k) parts[from] += parts[k];
    parts.resize(from + 1);
    return parts;
}

// What the run said, apart from #msg texts, and its status.
void check_said(const Setup& s, const std::vector<std::string>& written, int status) {
    const std::vector<std::string> parts = whole_reports(written);
    std::vector<const std::string*> said;
    std::string all;
    long reports = 0;
    for (const std::string& p : parts) {
        all += p;
        if (p.empty() || p == "\n" || p.back() != '\n') continue;  // #msg
        if (s.lo.ext && is_warning(s, p)) continue;                 // #warning: not counted
        said.push_back(&p);
    }
    auto known = [](const std::string& p) {
        return p == "Working...\n" || p == "done, no errors\n" || starts_with(p, "summary: ") ||
               starts_with(p, "can't ") || p == "outputfile is the same as inputfile\n" ||
               starts_with(p, "mekro [-oq] file\n");
    };
    for (const std::string* p : said) {
        if (known(*p)) continue;
        if (!is_report(*p)) fail("unexpected console text", *p);
        ++reports;
    }

    if (status != 0 && status != 255) fail("exit status other than 0 and 255", all);
    std::size_t first = 0;
    bool usage = !said.empty() && starts_with(*said.front(), "mekro [-oq] file\n");
    if (usage) {
        if (!s.define || said.size() != 1 || status != 255) fail("usage text out of place", all);
        return;
    }
    if (!s.quiet()) {
        if (said.empty() || *said[0] != "Working...\n") {
            // A -d option can end the run before the input is open.
            if (!(s.define && !said.empty() && fatal_report(*said[0]) && status == 255))
                fail("no \"Working...\" line", all);
        } else {
            first = 1;
        }
    }
    for (std::size_t k = first; k < said.size(); ++k)
        if (*said[k] == "Working...\n") fail("\"Working...\" out of place", all);

    const std::string* last = said.empty() ? nullptr : said.back();
    if (status == 0) {
        if (reports != 0) fail("status 0 after reports", all);
        if (s.quiet() ? said.size() != 0 : (said.size() != 2 || *last != "done, no errors\n"))
            fail("status 0 without its closing line", all);
    } else {
        long n = -1;
        bool summary = last && std::sscanf(last->c_str(), "summary: %ld error(s)\n", &n) == 1 && starts_with(*last, "summary: ");
        if (summary) {
            if (n != reports) fail("summary count differs from the reports made", all);
            if (n < 1) fail("summary of no errors", all);
            for (std::size_t k = 0; k + 1 < said.size(); ++k)
                if (!is_report(*said[k]) && *said[k] != "Working...\n") fail("text before the summary", all);
        } else {
            // A fatal end: the last thing said is a fatal report.
            if (said.empty() || !fatal_report(*said.back())) fail("status 255 without summary or fatal report", all);
        }
        for (const std::string* p : said)
            if (*p == "done, no errors\n") fail("\"done, no errors\" with status 255", all);
    }
}

// The output: no control byte but tab and line end, no marked byte, a line
// end at its end, a mark of its format first.
void check_output(const Setup& s, const std::string& written) {
    std::string out = written;
    if (s.lo.mark_prefix) {
        // The generated labels are the only MARK_PREFIX there can be.
        for (std::size_t k = out.find(MARK_PREFIX); k != std::string::npos; k = out.find(MARK_PREFIX, k + 2))
            out.replace(k, 2, "__");
    }
    for (char c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t' && c != '\n') || c == MARK) {
            char b[64];
            std::snprintf(b, sizeof b, "byte 0x%02x in the output", u);
            fail(b, out);
        }
    }
    if (!out.empty() && out.back() != '\n') fail("output does not end with a line end", out);
    static const char* const first_mark[] = {"", "\t.line ", ".dbg file, \"", "# ", "; line "};
    if (s.marks() != NO_FORMAT && !out.empty() && !starts_with(out, first_mark[s.marks()]))
        fail("output with line marks does not begin with one", out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool checked = (cross_check(), true);
    (void)checked;
    if (size == 0) return 0;
    const Setup s = setup_of(data, size);
    const Outcome first = first_run(s);

    // The same run again, every line the general way and whole blocks read:
    // it must say and write exactly the same.
    const Outcome general = another_run(s, s.args(false), false);
    if (general.status != first.status) fail("the general way ends with another status");
    if (general.said != first.said) fail("the general way says something else", general.said);
    if (general.out != first.out) fail("the general way writes another output", general.out);

    if (s.lo.bad) {
        check_refused(first);
        return 0;
    }
    // A run without marks, warnings and MARK_PREFIX, to hold this one against.
    check_said(s, s.has_plain() ? check_plain(s, first) : first.parts, first.status);
    check_output(s, first.out);
    return 0;
}
