#include "driver/run.hpp"

#include <cstdio>
#include <cstring>
#include <new>

#include "scan/scan.hpp"

namespace mekro {

Run::Run(FileSystem& fs, Console& console, std::vector<std::string> system_includes)
    : fs_(fs),
      console_(console),
      rep_(positions_, console),
      expander_(table_, rep_, remove_remarks_),
      reader_(positions_, rep_),
      expr_(table_, rep_),
      cond_(expr_, rep_),
      labels_(rep_),
      defs_(table_, expander_, reader_, cond_, rep_),
      includer_(fs, positions_, rep_, expander_, cond_, std::move(system_includes)),
      dispatcher_(cond_, defs_, includer_, rep_) {}

int Run::main(const std::vector<std::string>& args) {
    int status;
    try {
        try {
            status = run(args);
        } catch (const std::bad_alloc&) {
            rep_.fatal("out of memory");
        }
    } catch (const Fatal& f) {
        status = f.status;
        if (outfile_) {
            // What was written until now stays in the file.
            bool ok = write_out();
            if (!outfile_->close() || !ok) console_.write("can't write to outputfile\n");
        }
    }
    outfile_.reset();
    console_.flush();
    return status;
}

void Run::Howto() {
    console_.write(
        "mekro [-oq] file\n"
        "  mekro version 0.13\n"
        "  -o file        - define outputfile (default mekro.out)\n"
        "  -dname[=macro] - predefine macro\n"
        "  -r             - don't remove remarks\n"
        "  -s             - don't remove leading spaces\n"
        "  -l             - Insert .line directives for error tracking\n"
        "  -q             - quiet mode\n");
    throw Fatal{STATUS_FAIL};
}

void Run::predefine(const std::string& arg) {
    // arg is the text after the letter d.
    if (table_.defcount() >= MAX_DEFS) rep_.fatal("too many defines\n");
    std::size_t e = word_end(arg, 0);
    std::string_view body;
    if (e < arg.size()) {
        if (arg[e] != '=') Howto();
        body = std::string_view(arg).substr(e + 1);
    }
    defs_.predefine(std::string_view(arg).substr(0, e), body);
}

int Run::run(const std::vector<std::string>& args) {
    bool have_input = false;
    std::string file_input, file_output;
    bool have_output = false;
    for (std::size_t a = 1; a < args.size(); ++a) {
        const std::string& arg = args[a];
        if (!arg.empty() && arg[0] == '-') {
            for (std::size_t k = 1; k < arg.size(); ++k) {
                char c = arg[k];
                if (c == 'o') {
                    if (a + 1 >= args.size()) Howto();
                    file_output = args[++a];
                    have_output = true;
                    break;
                }
                if (c == 'd') {
                    predefine(arg.substr(k + 1));
                    break;
                }
                if (c == 'r')
                    remove_remarks_ = false;
                else if (c == 's')
                    remove_spaces_ = false;
                else if (c == 'l')
                    add_dotLines_ = true;
                else if (c == 'q')
                    quiet_mode_ = true;
                else
                    Howto();
            }
            continue;
        }
        if (have_input) Howto();
        file_input = arg;
        have_input = true;
        positions_.pushSourceFile(file_input);
    }

    if (!have_input) {
        console_.write((args.empty() ? std::string() : args[0]) + ": No input file\n");
        return 1;
    }
    if (!have_output) file_output = "mekro.out";
    if (fs_.same_file(file_input, file_output)) {
        console_.write("outputfile is the same as inputfile\n");
        return STATUS_FAIL;
    }
    outfile_ = fs_.create(file_output);
    if (!outfile_) {
        console_.write("can't write to outputfile\n");
        return STATUS_FAIL;
    }
    includer_.output_id = outfile_->id();
    outbuf_.reserve(OUT_BLOCK + 1024);

    positions_.line = 0;
    auto input = fs_.open_read(file_input);
    if (!input) {
        console_.write("can't open inputfile\n");
        if (!outfile_->close()) console_.write("can't write to outputfile\n");
        outfile_.reset();
        return STATUS_FAIL;
    }
    Level main_level;
    main_level.file = std::move(input);
    main_level.name = file_input;
    LineReader::prepare(main_level);
    positions_.levels.push_back(std::move(main_level));
    positions_.main_name = file_input;
    positions_.input_open = true;
    if (!quiet_mode_) console_.write("Working...\n");

    lbuf_.reserve(MAX_LINE + 1);
    for (;;) {
        std::string_view v;
        if (quick_lines_ && reader_.next_plain(v)) {
            if (quick_line(v)) continue;
            lbuf_.assign(v);
        } else if (reader_.readline(lbuf_) == -1) {
            break;
        }
        std::size_t f = nextchar(lbuf_, 0);
        if (f >= lbuf_.size()) continue;
        if (lbuf_[f] == '#') {
            dispatcher_.dispatch(lbuf_, f);
            continue;
        }
        if (cond_.disable != 0) continue;
        text_line(f);
    }

    flush_output();
    bool closed = outfile_->close();
    outfile_.reset();
    if (!closed) {
        console_.write("can't write to outputfile\n");
        return STATUS_FAIL;
    }
    if (cond_.depth != 0) rep_.error("if without endif");
    if (labels_.spec_lab_stack_ptr != 0) rep_.error("non empty special stack at end of file");
    if (rep_.errors() != 0) {
        console_.write("summary: " + std::to_string(rep_.errors()) + " error(s)\n");
        return STATUS_FAIL;
    }
    if (!quiet_mode_) console_.write("done, no errors\n");
    return 0;
}

bool Run::quick_line(std::string_view v) {
    std::size_t f = nextchar(v, 0);
    if (f >= v.size()) return true;  // blank: ignored
    if (v[f] == '#' || table_.defcount() != 0) return false;
    if (cond_.disable != 0) return true;
    // No macro is defined and the line holds no backslash: expansion only
    // cuts a remark. A string or a label group takes the general path.
    std::size_t end = v.size();
    std::size_t k = f;
    for (;;) {
        k += find_any3(v.data() + k, v.size() - k, ';', '"', '%');
        if (k >= v.size()) break;
        if (v[k] == '"') return false;
        if (v[k] == '%') {
            if (at(v, k + 1) == '%') return false;
            ++k;
            continue;
        }
        if (remove_remarks_) {
            end = k;
            break;
        }
        ++k;
    }
    std::size_t start = 0;
    if (remove_spaces_) {
        start = f;
        if (start >= end) return true;
    }
    if (add_dotLines_) dot_line();
    std::size_t len = end - start;
    if (outbuf_.size() + len >= OUT_BLOCK) flush_output();
    outbuf_.append(v.data() + start, len);
    outbuf_ += '\n';
    return true;
}

void Run::dot_line() {
    char num[32];
    int len = std::snprintf(num, sizeof num, "\t.line %ld", positions_.line);
    put(num, static_cast<std::size_t>(len));
    const std::string& pedigree = positions_.getSourceFile();
    put(pedigree.data(), pedigree.size());
    put("\n", 1);
}

void Run::text_line(std::size_t first) {
    expander_.process_line(lbuf_, 0);
    labels_.process_line_spec(lbuf_);
    std::size_t start = 0;
    if (remove_spaces_) {
        // Neither step changes the blanks before the first other byte.
        start = nextchar(lbuf_, std::min(first, lbuf_.size()));
        if (start >= lbuf_.size()) return;
    }
    if (add_dotLines_) dot_line();
    // Byte 1, the line break of multi-line bodies, is written as a line end.
    const char* p = lbuf_.data() + start;
    const char* end = lbuf_.data() + lbuf_.size();
    std::size_t len = static_cast<std::size_t>(end - p);
    if (outbuf_.size() + len < OUT_BLOCK && !std::memchr(p, LINE_BREAK, len)) {
        outbuf_.append(p, len);
        outbuf_ += '\n';
        return;
    }
    while (p < end) {
        const char* brk = static_cast<const char*>(std::memchr(p, LINE_BREAK, static_cast<std::size_t>(end - p)));
        if (!brk) {
            put(p, static_cast<std::size_t>(end - p));
            break;
        }
        put(p, static_cast<std::size_t>(brk - p));
        put("\n", 1);
        p = brk + 1;
    }
    put("\n", 1);
}

void Run::put(const char* p, std::size_t n) {
    if (outbuf_.size() + n > OUT_BLOCK) {
        flush_output();
        if (n > OUT_BLOCK) {
            if (!outfile_->write(p, n)) {
                outfile_.reset();
                console_.write("can't write to outputfile\n");
                throw Fatal{STATUS_FAIL};
            }
            return;
        }
    }
    outbuf_.append(p, n);
}

bool Run::write_out() {
    if (outbuf_.empty() || !outfile_) return true;
    bool ok = outfile_->write(outbuf_.data(), outbuf_.size());
    outbuf_.clear();
    return ok;
}

void Run::flush_output() {
    if (!write_out()) {
        outfile_.reset();
        console_.write("can't write to outputfile\n");
        throw Fatal{STATUS_FAIL};
    }
}

}  // namespace mekro
