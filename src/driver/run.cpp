#include "driver/run.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#include "base/decimal.hpp"
#include "driver/deps.hpp"
#include "map/position_map.hpp"
#include "scan/fastscan.hpp"
#include "scan/scan.hpp"

namespace mekro {

Run::Run(FileSystem& fs, Console& console, std::vector<std::string> system_includes)
    : fs_(fs),
      stdout_(console),
      console_(console, out_),
      rep_(positions_, console_),
      expander_(table_, rep_, remove_remarks_),
      reader_(positions_, rep_),
      expr_(table_, rep_),
      cond_(expr_, rep_),
      labels_(rep_),
      defs_(table_, expander_, reader_, rep_),
      includer_(fs, positions_, rep_, reader_, expander_, std::move(system_includes)),
      dispatcher_(cond_, defs_, includer_, rep_),
      warnings_(positions_, rep_),
      out_(console) {}

static_assert(LINE_BREAK == '\1');

int Run::main(const std::vector<std::string>& args) {
    int status;
    try {
        try {
            status = run(args);
        } catch (const std::bad_alloc&) {
            rep_.out_of_memory();
            throw Fatal{STATUS_FAIL};
        }
    } catch (const Fatal& f) {
        status = f.status;
        end_fatal();
    }
    console_.flush();
    return status;
}

void Run::end_fatal() {
    // What was written until now stays in the file, and takes its name.
    if (!out_.is_open()) return;
    if (!out_.commit()) {
        console_.write("can't write to outputfile\n");
        return;
    }
    if (!positions_.input_open) return;
    try {
        write_deps();
    } catch (const std::bad_alloc&) {
        // The run has ended already; its old dependency file stays.
        console_.write("can't write to depsfile\n");
    }
}

void Run::Howto() {
    console_.write(usage_text());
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
    std::string file_input;
    const OptionActions actions{
        [this](const std::string& definition) { predefine(definition); },
        [&](const std::string& name) {
            file_input = name;
            have_input = true;
            positions_.pushSourceFile(file_input);
        }};
    try {
        read_command_line(args, opts_, actions);
    } catch (const UsageError&) {
        Howto();
    }
    if (opts_.help || opts_.version) {
        console_.write(opts_.help ? usage_text() : version_text());
        if (opts_.help) console_.write(long_usage_text());
        return 0;
    }
    if (!opts_.map_file.empty()) return map_messages(fs_, console_, opts_.map_file);
    quiet_mode_ = opts_.quiet_mode;
    remove_remarks_ = opts_.remove_remarks;
    remove_spaces_ = opts_.remove_spaces;
    add_dotLines_ = opts_.add_dotLines;
    if (add_dotLines_) marks_ = line_marks(opts_.line_format);
    labels_.set_prefix(opts_.label_prefix);
    includer_.search_first(opts_.include_dirs);
    if (opts_.warn) {
        // Every line goes the general way, where it is looked at.
        quick_lines_ = false;
        reader_.on_join = [this](std::string_view so_far) { warnings_.joined(so_far); };
    }
    file_output_ = opts_.have_output ? opts_.file_output : "mekro.out";
    const std::string& file_output = file_output_;

    if (!have_input) {
        console_.write((args.empty() ? std::string() : args[0]) + ": No input file\n");
        return 1;
    }
    if (fs_.same_file(file_input, file_output)) {
        console_.write("outputfile is the same as inputfile\n");
        return STATUS_FAIL;
    }
    // Until the input is open, the run may still not start: the output is
    // held here and dropped then, so an old output file stays as it was.
    auto outfile = open_output(file_output);
    if (!outfile) {
        console_.write("can't write to outputfile\n");
        return STATUS_FAIL;
    }
    auto input = fs_.open_read(file_input);
    if (!input) {
        console_.write("can't open inputfile\n");
        return STATUS_FAIL;
    }
    // The input may be a file that did not exist before the output made it.
    if (input->id() == outfile->id() || input->id() == includer_.output_id) {
        console_.write("outputfile is the same as inputfile\n");
        return STATUS_FAIL;
    }
    out_.open(std::move(outfile));
    if (!opts_.deps_file.empty()) {
        opened(file_input);
        includer_.on_open = [this](const std::string& name) { opened(name); };
    }
    reader_.enter(std::move(input), file_input);
    if (!quiet_mode_) console_.write("Working...\n");

    lbuf_.reserve(MAX_LINE + 1);
    for (;;) {
        if (quick_lines_) quick_lines();
        if (reader_.readline(lbuf_) == -1) break;
        std::size_t f = nextchar(lbuf_, 0);
        if (f >= lbuf_.size()) continue;
        if (lbuf_[f] == '#') {
            dispatcher_.dispatch(lbuf_, f);
            continue;
        }
        if (cond_.disable != 0) continue;
        if (opts_.warn) warnings_.text_line(lbuf_, remove_remarks_);
        text_line(f);
    }

    out_.flush();
    if (!out_.commit()) {
        console_.write("can't write to outputfile\n");
        return STATUS_FAIL;
    }
    if (!write_deps()) return STATUS_FAIL;
    if (cond_.depth != 0) rep_.error("if without endif");
    if (labels_.spec_lab_stack_ptr != 0) rep_.error("non empty special stack at end of file");
    if (rep_.errors() != 0) {
        // One write, made without allocating.
        static constexpr std::string_view head = "summary: ", tail = " error(s)\n";
        char text[head.size() + DECIMAL_ROOM + tail.size()];
        char* e = std::copy(head.begin(), head.end(), text);
        e = put_decimal(e, rep_.errors());
        e = std::copy(tail.begin(), tail.end(), e);
        console_.write(std::string_view(text, static_cast<std::size_t>(e - text)));
        return STATUS_FAIL;
    }
    if (!quiet_mode_) console_.write("done, no errors\n");
    return 0;
}

std::unique_ptr<LineMarks> Run::line_marks(LineFormat format) {
    switch (format) {
    case LineFormat::mekro: return std::make_unique<DotLines>();
    case LineFormat::ca65: return std::make_unique<Ca65Lines>(fs_);
    case LineFormat::cpp: return std::make_unique<CppLines>();
    case LineFormat::comment: return std::make_unique<CommentLines>();
    }
    return nullptr;
}

std::unique_ptr<OutputFile> Run::open_output(const std::string& name) {
    const FileId at_name = fs_.id_of(name);
    if (at_name == fs_.stdout_id()) {
        includer_.output_id = at_name;
        console_.follows_output = true;
        return std::make_unique<ConsoleOutput>(stdout_, at_name);
    }
    auto file = fs_.replace(name);
    // An include of the output is refused by the file at its name.
    if (file) includer_.output_id = file->in_place() ? file->id() : at_name;
    return file;
}

void Run::opened(const std::string& name) {
    if (opened_set_.insert(name).second) opened_.push_back(name);
}

bool Run::write_deps() {
    if (opts_.deps_file.empty()) return true;
    const std::string text = make_dependencies(file_output_, opened_);
    auto out = fs_.replace(opts_.deps_file);
    if (out && out->write(text.data(), text.size()) && out->commit()) return true;
    if (out) out->discard();
    console_.write("can't write to depsfile\n");
    return false;
}

void Run::quick_lines() {
    // A line without backslash, string, label group or macro call needs
    // nothing but its remark cut and its indentation removed. Such lines
    // are taken here straight from the read buffer, as many as follow one
    // another; the first other line goes the general way.
    const char* line;
    const char* e;
    if (!reader_.window(line, e)) return;
    const Remarks remarks = remove_remarks_ ? Remarks::cut : Remarks::keep;
    const bool write = cond_.disable == 0;
    // Text that is written is looked at word by word when macros exist.
    const bool words = write && table_.defcount() != 0;
    char* o = out_.reserve(0);
    char* const limit = out_.limit();

    // Makes room for len more bytes and a line end in the block.
    auto room = [&](std::size_t len) {
        if (len >= static_cast<std::size_t>(limit - o)) {
            out_.done(o);
            out_.flush();
            o = out_.reserve(0);
        }
    };

    // Writes [from, cut) as a line.
    auto emit = [&](const char* from, const char* cut) {
        std::size_t len = static_cast<std::size_t>(cut - from);
        if (len == 0 && remove_spaces_) return;
        if (marks_) {
            out_.done(o);
            marks_->text_line(out_, place());
            o = out_.reserve(0);
        }
        room(len);
        // Sixteen bytes at a time: both buffers have room past the end.
        for (std::size_t k = 0; k < len; k += 16) copy16(o + k, from + k);
        o += len;
        *o++ = '\n';
    };

    // The line [lp, lp + n) is complete, holds no backslash and no control
    // byte and is no directive: it goes the general way right here, as the
    // reader would have given it.
    auto general = [&](const char* lp, unsigned n, unsigned f) {
        out_.done(o);
        lbuf_.clear();
        lbuf_.append(lp, n);
        ++positions_.line;
        text_line(f);
        o = out_.reserve(0);
    };

    // One line of any length at line; false when it needs the general way.
    auto one_line = [&]() {
        if (words) return false;
        const char* s = line;
        while (in_class(*s, bytes::BLANK)) ++s;
        if (*s == '\n') {
            if (s == e) return false;  // the line goes on in the next block
            ++positions_.line;         // blank: ignored
            line = s + 1;
            return true;
        }
        if (*s == '#') return false;
        const char* q = find_text_stop(s, remarks);
        while (*q == '%' && q[1] != '%') q = find_text_stop(q + 1, remarks);
        const char* cut = q;
        if (*q == ';') q = find_line_stop(q);
        if (*q != '\n' || q == e || static_cast<std::size_t>(q - line) >= MAX_LINE) return false;
        ++positions_.line;
        if (write) emit(remove_spaces_ ? s : line, cut);
        line = q + 1;
        return true;
    };

    // The window goes in blocks of 64 bytes, each sorted into class bits
    // once; a line is read off the bits of the block it starts in and of
    // the next one, so finding its end does not wait for the line before.
    // A line longer than 64 bytes goes by itself.
    const char* const w = line;
    const std::size_t size = static_cast<std::size_t>(e - w);
    std::size_t at = 0;  // where the next line starts
    std::size_t block = 0;
    Classes64 cur = classify64(w, remarks, words);
    Classes64 next = classify64(w + 64, remarks, words);
    while (at < size) {
        const std::size_t b = at >> 6;
        if (b != block) {
            cur = b == block + 1 ? next : classify64(w + 64 * b, remarks, words);
            next = classify64(w + 64 * (b + 1), remarks, words);
            block = b;
        }
        const Classes64 bits = cur.from(static_cast<unsigned>(at & 63), next);
        const char* lp = w + at;
        if (bits.stop == 0) {
            line = lp;
            if (!one_line()) goto done;
            at = static_cast<std::size_t>(line - w);
            continue;
        }
        const unsigned n = static_cast<unsigned>(std::countr_zero(bits.stop));
        if (lp[n] != '\n' || lp + n == e) {
            line = lp;
            goto done;
        }
        const std::uint64_t filled = ~bits.blank;
        const unsigned f = filled ? static_cast<unsigned>(std::countr_zero(filled)) : 64;
        if (f < n) {
            if (lp[f] == '#') {
                line = lp;
                goto done;
            }
            // The first '"', '%' or ';' of the line, or its end.
            const std::uint64_t first = (bits.text & (~std::uint64_t{0} << f) & ((std::uint64_t{1} << n) - 1)) | (std::uint64_t{1} << n);
            unsigned k = static_cast<unsigned>(std::countr_zero(first));
            unsigned cut = lp[k] == ';' ? k : n;
            bool plain = true;
            if (lp[k] == '"' || lp[k] == '%') {
                // A string needs the general way, and so does a "%%" before
                // any remark; a lone '%' is text.
                for (std::uint64_t t = first; k < n; t &= t - 1, k = static_cast<unsigned>(std::countr_zero(t))) {
                    if (lp[k] == ';') {
                        cut = k;
                        break;
                    }
                    if (lp[k] == '"' || lp[k + 1] == '%') {
                        plain = false;
                        break;
                    }
                }
            }
            if (plain && words) {
                // So does a word that calls a macro, and a byte from 128
                // on, which may be a letter.
                const std::uint64_t range = ((std::uint64_t{1} << cut) - 1) & (~std::uint64_t{0} << f);
                plain = (bits.high & range) == 0;
                for (std::uint64_t t = bits.name & range; t && plain;) {
                    const unsigned a = static_cast<unsigned>(std::countr_zero(t));
                    const unsigned len = static_cast<unsigned>(std::countr_zero(~(t >> a)));
                    plain = table_.calls(std::string_view(lp + a, len), lp[a + len]) == nullptr;
                    t &= ~std::uint64_t{0} << (a + len);
                }
            }
            if (!plain) {
                if (write)
                    general(lp, n, f);
                else
                    ++positions_.line;  // text in a disabled block: ignored
                at += n + 1;
                continue;
            }
            ++positions_.line;
            if (!write) {
            } else if (!marks_) {
                // A line shorter than 64 bytes goes over in one fixed copy,
                // and a line left empty is dropped by not moving on.
                const char* from = lp + (remove_spaces_ ? f : 0);
                const std::size_t len = static_cast<std::size_t>(lp + cut - from);
                room(64);
                for (int c = 0; c < 64; c += 16) copy16(o + c, from + c);
                o[len] = '\n';
                o += (len != 0 || !remove_spaces_) ? len + 1 : 0;
            } else {
                emit(lp + (remove_spaces_ ? f : 0), lp + cut);
            }
        } else {
            ++positions_.line;  // blank: ignored
        }
        at += n + 1;
    }
    line = w + at;
done:
    out_.done(o);
    reader_.consume(line);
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
    write_text(out_, marks_.get(), place(), lbuf_.data() + start, lbuf_.size() - start, LINE_BREAK);
}

}  // namespace mekro
