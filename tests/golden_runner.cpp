// Runs golden cases: each case file carries the input files, the command
// line and the expected output file, standard output and exit status.
//
//   golden_runner [--update] case.t...
//
// A case runs the whole preprocessor in this process, in a fresh temporary
// folder, and is compared byte for byte. See tests/golden/README.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"

namespace fs = std::filesystem;

namespace {

// One block of a case file, from its "=== " line to the next. header and raw are kept byte for
// byte, so that --update writes back a section it did not change exactly as it was. run_once also
// acts on the kinds stdin, mkdir and absent, and passes over a kind it does not know.
struct Section {
    std::string kind;  // args, file, out, stdout, status
    std::string path;
    bool noeol = false;
    bool esc = false;
    std::string header;  // the header line as written
    std::string raw;     // the lines as written
};

// The preamble is the text before the first header; it has no part in a run, but --update has to
// write it back.
struct Case {
    std::string preamble;
    std::vector<Section> sections;
};

// Reads the bytes without any change of line ends. On failure out keeps the value it had, which
// usage_text_beside relies on.
bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Cuts the text into lines that keep their line ends, so preamble, headers and raw parts joined in
// order give the text back unchanged. A last line without a line end is taken too.
Case parse(const std::string& text) {
    Case c;
    std::size_t pos = 0;
    Section* cur = nullptr;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        std::string line = text.substr(pos, end - pos);
        pos = end;
        if (line.rfind("=== ", 0) == 0) {
            Section s;
            s.header = line;
            std::string h = line.substr(4);
            while (!h.empty() && (h.back() == '\n' || h.back() == '\r')) h.pop_back();
            std::istringstream words(h);
            std::string w;
            words >> s.kind;
            while (words >> w) {
                // After the kind, the words may come in any order. A word that is no flag is the
                // path, and the last such word wins, so a path cannot hold blanks.
                if (w == "noeol")
                    s.noeol = true;
                else if (w == "esc")
                    s.esc = true;
                else
                    s.path = w;
            }
            c.sections.push_back(s);
            // The pointer is taken anew after each push_back, because growth of the vector moves
            // the sections and leaves an older pointer dangling.
            cur = &c.sections.back();
            continue;
        }
        if (cur)
            cur->raw += line;
        else
            c.preamble += line;
    }
    return c;
}

// Gives -1 for a character that is no hex digit; content() tests for that before it uses the
// value.
int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string content(const Section& s) {
    std::string t = s.raw;
    // The line end goes before the escapes are decoded, so an escaped one survives: with esc and
    // noeol, the line a\x0a yields "a" and a newline.
    if (s.noeol && !t.empty() && t.back() == '\n') t.pop_back();
    if (!s.esc) return t;
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size()) {
            if (t[i + 1] == '\\') {
                r += '\\';
                ++i;
                continue;
            }
            // Both digits must be there and valid, or the backslash stays as plain text. For \x1f
            // the byte is 1 * 16 + 15 = 31; i moves by 3 here and by 1 more in the loop.
            if (t[i + 1] == 'x' && i + 3 < t.size() && hex(t[i + 2]) >= 0 && hex(t[i + 3]) >= 0) {
                r += static_cast<char>(hex(t[i + 2]) * 16 + hex(t[i + 3]));
                i += 3;
                continue;
            }
        }
        r += t[i];
    }
    return r;
}

// The inverse of content() for --update: escape bytes a text file cannot
// carry, and mark a missing last line end.
Section make_section(const std::string& kind, const std::string& path, const std::string& data) {
    Section s;
    s.kind = kind;
    s.path = path;
    bool esc = false;
    // A backslash alone does not call for esc, since content() leaves a section without esc
    // undecoded. Once another byte does, every backslash must be doubled. A carriage return counts
    // as such a byte.
    for (unsigned char c : data)
        if ((c < 32 && c != '\n' && c != '\t') || c >= 127) esc = true;
    std::string t;
    if (esc) {
        for (unsigned char c : data) {
            if (c == '\\')
                t += "\\\\";
            else if ((c < 32 && c != '\n' && c != '\t') || c >= 127) {
                char b[8];
                std::snprintf(b, sizeof b, "\\x%02x", c);
                t += b;
            } else
                t += static_cast<char>(c);
        }
    } else {
        t = data;
    }
    s.esc = esc;
    // The raw text must end its last line, or the next header would run on from it. Data "ab" is
    // stored as "ab" plus a line end and marked noeol; empty data gets neither.
    s.noeol = !t.empty() && t.back() != '\n';
    if (s.noeol) t += '\n';
    // A line that looks like a section header cannot be carried.
    s.raw = t;
    s.header = "=== " + kind + (path.empty() ? "" : " " + path) + (esc ? " esc" : "") + (s.noeol ? " noeol" : "") + "\n";
    return s;
}

// A line "@usage" in a stdout section stands for the usage text, kept once
// in usage.txt beside the cases.
const std::string USAGE_LINE = "@usage\n";

// t with every whole line from..to of it that is from replaced by to.
std::string replace_lines(std::string t, const std::string& from, const std::string& to) {
    // An empty string is found at every place, so the loop below would have no sensible match;
    // this is the case when usage.txt cannot be read.
    if (from.empty()) return t;
    for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at)) {
        // Only a match at the start of a line counts; from has to bring its own line end to cover
        // whole lines.
        if (at != 0 && t[at - 1] != '\n') {
            ++at;
            continue;
        }
        t.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a to that contains from is not replaced
        // again.
        at += to.size();
    }
    return t;
}

std::string usage_text_beside(const std::string& case_path) {
    std::string usage;
    read_file((fs::path(case_path).parent_path() / "usage.txt").string(), usage);
    return usage;
}

// Blanks part the words and single quotes keep them together; double quotes and backslashes are
// plain characters. in_word is what lets '' stand for an empty argument: -o 'a b' '' gives three
// words. Line ends are dropped and do not part words.
std::vector<std::string> split_args(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool in_word = false, quoted = false;
    for (char c : line) {
        if (c == '\n' || c == '\r') continue;
        if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                cur += c;
            continue;
        }
        if (c == '\'') {
            quoted = true;
            in_word = true;
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (in_word) out.push_back(cur);
            cur.clear();
            in_word = false;
            continue;
        }
        cur += c;
        in_word = true;
    }
    if (in_word) out.push_back(cur);
    return out;
}

// Makes bytes visible for a message, with a real line break after each shown \n. Backslashes are
// not doubled, so this is for reading only and cannot be turned back.
std::string show(const std::string& s) {
    std::string r;
    for (unsigned char c : s) {
        if (c == '\n')
            r += "\\n\n";
        else if (c == '\t')
            r += "\\t";
        else if (c < 32 || c >= 127) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            r += b;
        } else
            r += static_cast<char>(c);
    }
    return r;
}

// A new, empty folder of its own in the system's folder for temporary files.
bool make_work_folder(fs::path& work) {
    std::random_device seed;
    std::mt19937_64 pick(seed());
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) return false;
    for (int tries = 0; tries < 100; ++tries) {
        char name[32];
        std::snprintf(name, sizeof name, "mekro-golden-%016llx", static_cast<unsigned long long>(pick()));
        // create_directory returns false for a folder that is already there, so success means this
        // call made it; otherwise another random name is tried.
        if (fs::create_directory(tmp / name, ec)) {
            work = tmp / name;
            return true;
        }
    }
    return false;
}

// Every file a case makes was last changed at this time, so that what
// mekro writes of a file's time stays the same from run to run.
constexpr long CASE_FILE_TIME = 1700000000;

// The real file system, with standard input taken from the case.
class CaseFs : public mekro::SystemFileSystem {
public:
    // Must be set before the run; each open_stdin hands out a copy of it, read from the start.
    std::string input;

    std::unique_ptr<mekro::InputFile> open_stdin() override {
        struct Text : mekro::InputFile {
            std::string data;
            std::size_t pos = 0;
            long read(char* buf, std::size_t n) override {
                // At the end of the data n becomes 0, and the returned 0 tells the reader that the
                // input is over.
                n = std::min(n, data.size() - pos);
                std::copy_n(data.data() + pos, n, buf);
                pos += n;
                return static_cast<long>(n);
            }
            mekro::FileId id() const override { return {}; }
        };
        auto t = std::make_unique<Text>();
        t->data = input;
        return t;
    }
};

// One run of a case. block chooses whether plain lines may be taken
// straight from the reader's read block; both settings must give the same
// result.
int run_once(Case c, const std::string& case_path, bool update, bool block) {
    const std::string label = block ? case_path : case_path + " (general path only)";
    const std::string usage = usage_text_beside(case_path);
    fs::path work;
    if (!make_work_folder(work)) {
        std::cerr << "cannot make a temporary folder\n";
        return 2;
    }
    // These folders match the six search patterns handed to Run below, so a case can place a file
    // in one with a path such as sysinc/3/x.inc.
    for (int k = 1; k <= 6; ++k) fs::create_directories(work / "sysinc" / std::to_string(k));

    std::vector<std::string> args{"mekro"};
    for (const Section& s : c.sections) {
        if (s.kind == "args") {
            for (auto& a : split_args(s.raw)) args.push_back(a);
        } else if (s.kind == "file") {
            fs::path p = work / s.path;
            fs::create_directories(p.parent_path());
            std::ofstream o(p, std::ios::binary);
            std::string data = content(s);
            o.write(data.data(), static_cast<std::streamsize>(data.size()));
            // The file has to be closed before its time is set, as a later flush would change the
            // time again.
            o.close();
            std::error_code ec;
            fs::last_write_time(p, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(CASE_FILE_TIME))), ec);
        } else if (s.kind == "mkdir") {
            fs::create_directories(work / s.path);
        }
    }

    fs::path old = fs::current_path();
    // The relative names in args and in the search patterns are resolved against the work folder.
    // The old folder must be back before case_path, which may be relative, is opened for --update.
    fs::current_path(work);
    CaseFs pfs;
    for (const Section& s : c.sections)
        if (s.kind == "stdin") pfs.input = content(s);
    mekro::StringConsole console;
    std::vector<std::string> sys;
    for (int k = 1; k <= 6; ++k) sys.push_back("sysinc/" + std::to_string(k) + "/%s");
    int status;
    {
        // The inner scope destroys run while the work folder is still current, and before the
        // outputs are read back.
        mekro::Run run(pfs, console, sys);
        run.set_block_lines(block);
        status = run.main(args);
    }
    fs::current_path(old);

    int failures = 0;
    std::string expected_stdout;
    int expected_status = 0;
    bool have_stdout = false, have_status = false;
    for (Section& s : c.sections) {
        if (s.kind == "out") {
            std::string name = s.path.empty() ? "mekro.out" : s.path;
            std::string actual;
            bool exists = read_file((work / name).string(), actual);
            if (update) {
                // c is this run's own copy, so its sections can be overwritten in place and joined
                // again at the end.
                s = make_section("out", s.path, actual);
                continue;
            }
            std::string want = content(s);
            if (!exists) {
                std::cerr << label << ": output file " << name << " was not written\n";
                ++failures;
            } else if (actual != want) {
                std::cerr << label << ": output file " << name << " differs\n--- expected\n"
                          << show(want) << "\n--- actual\n"
                          << show(actual) << "\n";
                ++failures;
            }
        } else if (s.kind == "absent") {
            // Checked under --update as well: there is no text to renew, so a file that exists
            // still counts as a failure.
            if (fs::exists(work / s.path)) {
                std::cerr << label << ": " << s.path << " should not exist\n";
                ++failures;
            }
        } else if (s.kind == "stdout") {
            have_stdout = true;
            if (update) {
                s = make_section("stdout", "", console.text);
                // With esc the raw text is no longer what was printed, so the usage text is looked
                // for only in an unescaped section.
                if (!s.esc) s.raw = replace_lines(s.raw, usage, USAGE_LINE);
                continue;
            }
            // Decoding comes first, so that backslashes in the usage text itself are not taken for
            // escapes.
            expected_stdout = replace_lines(content(s), USAGE_LINE, usage);
        } else if (s.kind == "status") {
            have_status = true;
            if (update) {
                s.raw = std::to_string(status) + "\n";
                continue;
            }
            expected_status = std::atoi(s.raw.c_str());
        }
    }
    if (update) {
        // A check without these sections expects empty output and status 0, so they are added only
        // when the run gave something else.
        if (!have_stdout && !console.text.empty()) c.sections.push_back(make_section("stdout", "", console.text));
        if (!have_status && status != 0) {
            Section s;
            s.kind = "status";
            s.header = "=== status\n";
            s.raw = std::to_string(status) + "\n";
            c.sections.push_back(s);
        }
        std::string outtext = c.preamble;
        for (const Section& s : c.sections) outtext += s.header + s.raw;
        std::ofstream o(case_path, std::ios::binary);
        o << outtext;
    } else {
        if (console.text != expected_stdout) {
            std::cerr << label << ": stdout differs\n--- expected\n"
                      << show(expected_stdout) << "\n--- actual\n"
                      << show(console.text) << "\n";
            ++failures;
        }
        if (status != expected_status) {
            std::cerr << label << ": status " << status << ", expected " << expected_status << "\n";
            ++failures;
        }
    }
    std::error_code ec;
    // A folder without write permission could not be emptied. Errors go to ec and are ignored: a
    // folder left behind does not fail the case.
    fs::permissions(work, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(work, ec);
    return failures ? 1 : 0;
}

int run_case(const std::string& case_path, bool update) {
    std::string text;
    if (!read_file(case_path, text)) {
        std::cerr << case_path << ": cannot read\n";
        return 2;
    }
    Case c = parse(text);
    if (update) return run_once(c, case_path, true, true);
    int rc = run_once(c, case_path, false, true);
    // The second run takes place even if the first failed, so differences on both paths are
    // reported.
    if (run_once(c, case_path, false, false) != 0) rc = 1;
    return rc;
}

}  // namespace

// The flag holds only for the cases named after it. A failed case does not stop the rest; the exit
// status is 1 if any failed and 2 if none was named.
int main(int argc, char** argv) {
    bool update = false;
    int rc = 0;
    int cases = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--update") {
            update = true;
            continue;
        }
        ++cases;
        if (run_case(a, update) != 0) rc = 1;
    }
    if (cases == 0) {
        std::cerr << "usage: golden_runner [--update] case.t...\n";
        return 2;
    }
    return rc;
}
