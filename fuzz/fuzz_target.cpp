// Fuzz target: the whole preprocessor, in memory, on arbitrary bytes.
//
// Input layout:
//   byte 0      option bits: 1 -r, 2 -s, 4 -l, 8 -q, 16 a -d option follows,
//               96 (two bits) how often a guard block is put into the main
//               file (never, after every line, every 3rd, every 8th line),
//               128 which guard shape comes first
//   if 16 set:  one length byte n (0..31), then n bytes of the -d text
//   the rest    the main file main.asm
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
//     line end, and under -l begins with a ".line" directive;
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
//     as out of a plain model of them, with the same reports, counter and
//     stack;
//   - the same run with every line taken the general way (no quick lane)
//     and whole blocks read says and writes exactly the same.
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

// Every write kept apart: a report is one write that ends in a line end,
// while #msg writes its text (which never holds a line end) and then "\n".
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
                                        ": too many defines\n\n", ": out of memory\n"};
    for (const char* f : fatal) {
        std::size_t n = std::strlen(f);
        if (p.size() >= n && p.compare(p.size() - n, n, f) == 0) return true;
    }
    return false;
}

// Macro expansion of one line as a plain byte-by-byte scan with a linear
// lookup, to hold the expander's quick ways against. Reports are collected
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
// and stack, to hold the quick ways of the real ones against.
struct LabelModel {
    long count = 0;
    long stack[mekro::LABEL_STACK] = {};
    int sp = 0;
    std::vector<std::string> reports;

    // Runs the group at i; true with the position after it and its label.
    bool group(const std::string& l, std::size_t i0, std::size_t& end, std::string& label) {
        bool printed = false;
        label = "__null";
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
                label = "__" + std::to_string(count);
                print();
            } else if ((n = mekro::match(l, i, "ptop")) != mekro::NO_MATCH) {
                if (sp == 0)
                    reports.push_back("specialstack underflow");
                else
                    label = "__" + std::to_string(stack[sp - 1]);
                print();
            } else if ((n = mekro::match(l, i, "plast")) != mekro::NO_MATCH) {
                int d = arg(n);
                if (sp <= d) {
                    label = "__null";
                    reports.push_back("specialstack underflow");
                } else {
                    label = "__" + std::to_string(stack[sp - 1 - d]);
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
                    label = "__null";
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
void check_labels(const std::string& text) {
    LabelModel model;
    mekro::Positions positions;
    mekro::StringConsole console;
    mekro::Reporter rep(positions, console);
    mekro::Labels labels(rep);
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
        labels.process_line_spec(got);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool checked = (cross_check(), true);
    (void)checked;
    if (size == 0) return 0;
    const char* d = reinterpret_cast<const char*>(data);
    const unsigned flags = data[0];
    std::size_t at = 1;
    std::vector<std::string> args{"mekro"};
    if (flags & 1) args.push_back("-r");
    if (flags & 2) args.push_back("-s");
    if (flags & 4) args.push_back("-l");
    if (flags & 8) args.push_back("-q");
    const bool quiet = flags & 8, dot_lines = flags & 4;
    bool define = false;
    if (flags & 16) {
        std::size_t n = at < size ? (data[at++] & 31u) : 0;
        n = std::min(n, size - at);
        std::string def = "-d";
        for (std::size_t k = 0; k < n; ++k)
            if (d[at + k] != MARK && d[at + k] != '\0') def += d[at + k];
        at += n;
        args.push_back(def);
        define = true;
    }
    args.push_back("main.asm");

    std::string text;
    text.reserve(size - at);
    for (std::size_t k = at; k < size; ++k)
        if (d[k] != MARK) text += d[k];

    static const int periods[] = {0, 1, 3, 8};
    const int period = periods[(flags >> 5) & 3];
    std::string main_file;
    if (period == 0) {
        main_file = text;
    } else {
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
    }

    // Reads are cut short at a size the input picks, so that lines fall
    // across the edges of the reader's blocks.
    static const std::size_t read_sizes[] = {0, 1, 2, 7, 63, 64, 65, 500};
    mekro::MemoryFileSystem files;
    for (const auto& f : FIXTURES) files.files[f[0]] = f[1];
    files.files["main.asm"] = main_file;
    files.max_read = read_sizes[size % 8];
    Chunks console;
    std::vector<std::string> sys(std::begin(SYSTEM_INCLUDES), std::end(SYSTEM_INCLUDES));
    int status;
    bool defs_ok = true;
    std::string bad_def;
    {
        mekro::Run run(files, console, sys);
        status = run.main(args);
        const mekro::MacroTable& t = run.table();
        if (t.defcount() > mekro::MAX_DEFS) fail("more than 300 macros");
        check_expansion(t, text);
        check_labels(text);
        check_reader(main_file, files.max_read);
        for (std::size_t k = 0; k < t.defcount(); ++k) {
            const mekro::Macro& m = t[k];
            if (m.parcount < 0 || m.parcount > mekro::MAX_PARAMS) fail("parameter count out of range");
            if (m.name.find(MARK) != std::string::npos) {
                defs_ok = false;
                bad_def = m.name;
            }
            for (char c : m.body) {
                unsigned char u = static_cast<unsigned char>(c);
                bool ok = u >= 32 || u == 1 || (u >= 2 && u < 2u + static_cast<unsigned>(m.parcount));
                if (!ok || c == MARK) {
                    defs_ok = false;
                    bad_def = m.name + " = " + m.body;
                }
            }
        }
    }
    if (!defs_ok) fail("a macro holds a byte it cannot hold", bad_def);

    // The same run again, every line the general way and whole blocks read:
    // it must say and write exactly the same.
    {
        mekro::MemoryFileSystem files2;
        for (const auto& f : FIXTURES) files2.files[f[0]] = f[1];
        files2.files["main.asm"] = main_file;
        mekro::StringConsole console2;
        mekro::Run run(files2, console2, sys);
        run.set_quick_lines(false);
        int status2 = run.main(args);
        if (status2 != status) fail("the general way ends with another status");
        if (console2.text != console.text) fail("the general way says something else", console2.text);
        if (files2.files["mekro.out"] != files.files["mekro.out"])
            fail("the general way writes another output", files2.files["mekro.out"]);
    }

    // What the run said, apart from #msg texts.
    std::vector<const std::string*> said;
    std::string all;
    long reports = 0;
    for (const std::string& p : console.parts) {
        all += p;
        if (p.empty() || p == "\n" || p.back() != '\n') continue;  // #msg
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
        if (!define || said.size() != 1 || status != 255) fail("usage text out of place", all);
        return 0;
    }
    if (!quiet) {
        if (said.empty() || *said[0] != "Working...\n") {
            // A -d option can end the run before the input is open.
            if (!(define && !said.empty() && fatal_report(*said[0]) && status == 255))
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
        if (quiet ? said.size() != 0 : (said.size() != 2 || *last != "done, no errors\n"))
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
            std::size_t k = said.size();
            bool ok = false;
            ok = k > 0 && fatal_report(*said[k - 1]);
            if (!ok) fail("status 255 without summary or fatal report", all);
        }
        for (const std::string* p : said)
            if (*p == "done, no errors\n") fail("\"done, no errors\" with status 255", all);
    }

    const std::string& out = files.files["mekro.out"];
    for (char c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t' && c != '\n') || c == MARK) {
            char b[64];
            std::snprintf(b, sizeof b, "byte 0x%02x in the output", u);
            fail(b, out);
        }
    }
    if (!out.empty() && out.back() != '\n') fail("output does not end with a line end", out);
    if (dot_lines && !out.empty() && !starts_with(out, "\t.line "))
        fail("output under -l does not begin with .line", out);
    return 0;
}
