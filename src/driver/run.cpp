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
      expander_(table_, rep_, remove_remarks_, lexer_),
      reader_(positions_, rep_, lexer_),
      expr_(table_, rep_),
      cond_(expr_, rep_),
      labels_(rep_, lexer_),
      defs_(table_, expander_, reader_, rep_),
      import_(fs, positions_, rep_, table_, expander_, expr_, defs_),
      includer_(fs, positions_, rep_, reader_, expander_, std::move(system_includes)),
      loops_(table_, expander_, reader_, positions_, rep_, lexer_),
      dispatcher_(cond_, defs_, includer_, loops_, positions_, rep_),
      warnings_(positions_, rep_, lexer_, table_),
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
    if (!out_.is_open()) {
        // A write that failed on the way closed it.
        if (!out_.failure().empty()) file_note(file_output_, out_.failure());
        return;
    }
    if (!commit_output()) return;
    if (!positions_.input_open) return;
    try {
        write_deps();
    } catch (const std::bad_alloc&) {
        // The run has ended already; its old dependency file stays.
        console_.write("can't write to depsfile\n");
    }
}

bool Run::commit_output() {
    if (out_.commit()) return true;
    console_.write("can't write to outputfile\n");
    file_note(file_output_, out_.failure());
    return false;
}

void Run::howto(std::string_view why) {
    if (!why.empty()) console_.write("mekro: " + std::string(why) + "\n");
    console_.write(usage_text());
    if (!why.empty()) console_.write(help_pointer_text());
    throw Fatal{STATUS_FAIL};
}

void Run::predefine(const std::string& arg) {
    // arg is the text after the letter d.
    if (table_.full()) rep_.fatal("too many defines\n");
    std::size_t e = word_end(arg, 0);
    std::string_view body;
    if (e < arg.size()) {
        if (arg[e] != '=') howto();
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
            positions_.push_source_file(file_input);
        }};
    try {
        read_command_line(args, opts_, actions);
    } catch (const UsageError& e) {
        howto(e.why);
    }
    if (opts_.help || opts_.version) {
        console_.write(opts_.help ? usage_text() : version_text());
        if (opts_.help) console_.write(long_usage_text());
        return 0;
    }
    if (!opts_.map_files.empty()) return map_messages(fs_, console_, opts_.map_files, opts_.notes);
    take_options();
    if (!have_input) {
        console_.write((args.empty() ? std::string() : args[0]) + ": No input file\n");
        return 1;
    }
    import_headers();
    if (const int status = open_files(file_input); status != 0) return status;
    if (!quiet_mode_) console_.write("Working...\n");
    read_lines();
    return end_run();
}

void Run::import_headers() {
    import_.warn = opts_.warn;
    import_.on_open = [this](const std::string& name, FileId id) { headers_.emplace_back(name, id); };
    for (const std::string& header : opts_.import_defines) import_.import(header);
}

void Run::take_options() {
    quiet_mode_ = opts_.quiet_mode;
    remove_remarks_ = opts_.remove_remarks;
    remove_spaces_ = opts_.remove_spaces;
    lexer_ = Lexer(lex_rules(opts_.syntax));
    if (opts_.syntax != Syntax::mekro) assemblers_ways();
    if (opts_.add_dot_lines) marks_ = opts_.line_format->make(fs_);
    labels_.set_prefix(opts_.label_prefix);
    includer_.search_first(opts_.include_dirs);
    dispatcher_.set_ext(opts_.ext);
    if (opts_.ext) includer_.search_last(library_includes(fs_.program_folder()));
    defs_.warn = opts_.warn;
    expr_.warn = opts_.warn;
    defs_.set_ext(opts_.ext);
    if (opts_.notes) take_notes();
    if (!opts_.warn) keep_out_guarded();
    if (opts_.warn) {
        // Every line goes the general way, where it is looked at.
        block_lines_ = false;
        reader_.on_join = [this](std::string_view so_far) { warnings_.joined(so_far); };
        // Under -s the blanks before a call in a body stay in the output.
        if (!remove_spaces_)
            defs_.on_body_line = [this](std::string_view line, std::size_t first) {
                if (first > 0) warnings_.indented_call(line, first);
            };
    }
    file_output_ = opts_.have_output ? opts_.file_output : "mekro.out";
}

int Run::open_files(const std::string& file_input) {
    const std::string& file_output = file_output_;
    // The file at the output's name, looked at once: an empty name names none.
    const FileId at_output = file_output.empty() ? FileId{} : fs_.id_of(file_output);
    if (at_output.valid && fs_.id_of(file_input) == at_output) {
        console_.write("outputfile is the same as inputfile\n");
        return STATUS_FAIL;
    }
    if (const char* clash = deps_clash(file_input, file_output)) {
        console_.write(clash);
        return STATUS_FAIL;
    }
    // Until the input is open, the run may still not start: the output is
    // held here and dropped then, so an old output file stays as it was.
    auto outfile = open_output(file_output, at_output);
    if (!outfile) {
        console_.write("can't write to outputfile\n");
        file_note(file_output, file_output.empty() ? std::string("an empty name names no file") : fs_.failure());
        return STATUS_FAIL;
    }
    auto input = fs_.open_read(file_input);
    if (!input) {
        console_.write("can't open inputfile\n");
        file_note(file_input, fs_.failure());
        return STATUS_FAIL;
    }
    // The input may be a file that did not exist before the output made it.
    if (input->id() == outfile->id() || input->id() == includer_.output_id) {
        console_.write("outputfile is the same as inputfile\n");
        return STATUS_FAIL;
    }
    out_.open(std::move(outfile));
    if (!opts_.deps_file.empty()) {
        opened(file_input, input->id());
        for (const auto& [name, id] : headers_) opened(name, id);
        includer_.on_open = [this](const std::string& name, FileId id) { opened(name, id); };
    }
    reader_.enter(std::move(input), file_input);
    return 0;
}

void Run::keep_out_guarded() {
    includer_.guard_holds = [this](const Guard& g) {
        return table_.search_def(g.name) != NO_MATCH && cond_.depth + g.depth <= MAX_DEPTH;
    };
    const bool bare_remarks = remove_remarks_ && remove_spaces_;
    includer_.find_guard = [this, bare_remarks](std::string_view text) {
        return dispatcher_.whole_guard(text, lexer_, bare_remarks);
    };
    reader_.on_whole_file = [this](std::string_view text, const InputFile& file) { includer_.learn(text, file); };
}

void Run::assemblers_ways() {
    includer_.search_beside();
    table_.lift_room();
    defs_.lift_limits();
    defs_.assembler_line = [this](std::string_view line, std::size_t hash) {
        return !dispatcher_.is_directive(line, hash);
    };
    // A '#' line of the assembler's goes out as it was read.
    dispatcher_.assembler_line = [this](std::string_view line, std::size_t hash) { put_as_read(line, hash); };
}

void Run::read_lines() {
    lbuf_.reserve(lexer_.max_line() + 1);
    for (;;) {
        // A call whose lines are read again has them read through the
        // reader (--ext).
        if (block_lines_ && table_.line_macros() == 0) block_lines();
        if (reader_.readline(lbuf_) == -1) break;
        std::size_t f = nextchar(lbuf_, 0);
        if (f >= lbuf_.size()) continue;
        if (lbuf_[f] == lexer_.rules().directive) {
            dispatcher_.dispatch(lbuf_, f);
            continue;
        }
        if (cond_.disable != 0) continue;
        if (opts_.warn) {
            warnings_.text_line(lbuf_, remove_remarks_);
            if (!remove_spaces_ && f > 0) warnings_.indented_call(lbuf_, f);
        }
        if (opts_.notes)
            noted_line(lbuf_, f);
        else
            expand_read_line(lbuf_, f);
    }
}

int Run::end_run() {
    out_.flush();
    if (!commit_output()) return STATUS_FAIL;
    if (!write_deps()) return STATUS_FAIL;
    if (cond_.depth != 0) rep_.error("if without endif", [this] { cond_.open_notes(); });
    if (labels_.spec_lab_stack_ptr != 0)
        rep_.error("non empty special stack at end of file", [this] { labels_.unpopped_notes(); });
    if (rep_.errors() != 0) {
        write_summary();
        return STATUS_FAIL;
    }
    if (!quiet_mode_) console_.write("done, no errors\n");
    return 0;
}

void Run::write_summary() {
    // One write, made without allocating.
    static constexpr std::string_view head = "summary: ", tail = " error(s)\n";
    char text[head.size() + DECIMAL_ROOM + tail.size()];
    char* e = std::copy(head.begin(), head.end(), text);
    e = put_decimal(e, rep_.errors());
    e = std::copy(tail.begin(), tail.end(), e);
    console_.write(std::string_view(text, static_cast<std::size_t>(e - text)));
}

std::unique_ptr<OutputFile> Run::open_output(const std::string& name, FileId at_name) {
    // An empty name names no file: the run fails before anything is read.
    if (name.empty()) return nullptr;
    if (at_name.valid && at_name == fs_.stdout_id()) {
        includer_.output_id = at_name;
        console_.follows_output = true;
        return std::make_unique<ConsoleOutput>(stdout_, at_name);
    }
    auto file = fs_.replace(name);
    // An include of the output is refused by the file at its name.
    if (file) includer_.output_id = file->in_place() ? file->id() : at_name;
    return file;
}

void Run::opened(const std::string& name, FileId id) {
    if (!opened_set_.insert(name).second) return;
    opened_.push_back(name);
    opened_ids_.push_back(id);
}

const char* Run::deps_clash(const std::string& input, const std::string& output) {
    if (opts_.deps_file.empty() || fs_.id_of(opts_.deps_file).device) return nullptr;
    if (fs_.same_file(opts_.deps_file, input)) return "depsfile is the same as inputfile\n";
    if (fs_.same_file(opts_.deps_file, output)) return "depsfile is the same as outputfile\n";
    return nullptr;
}

std::string Run::deps_clash_at_end() {
    const FileId at = fs_.id_of(opts_.deps_file);
    if (at.device) return {};
    if (at == fs_.id_of(file_output_)) return "depsfile is the same as outputfile\n";
    for (std::size_t k = 0; k < opened_ids_.size(); ++k) {
        if (!(at == opened_ids_[k])) continue;
        if (k == 0) return "depsfile is the same as inputfile\n";
        return "depsfile is the same as include file \"" + opened_[k] + "\"\n";
    }
    return {};
}

bool Run::write_deps() {
    if (opts_.deps_file.empty()) return true;
    // Never written over a file the run read or the output it wrote.
    const std::string clash = deps_clash_at_end();
    if (!clash.empty()) {
        console_.write(clash);
        return false;
    }
    const std::string text = make_dependencies(file_output_, opened_);
    auto out = fs_.replace(opts_.deps_file);
    if (out && out->write(text.data(), text.size()) && out->commit()) return true;
    const std::string why = out ? out->failure() : fs_.failure();
    if (out) out->discard();
    console_.write("can't write to depsfile\n");
    file_note(opts_.deps_file, why);
    return false;
}

}  // namespace mekro
