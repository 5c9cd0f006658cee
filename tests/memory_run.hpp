// One run of the whole preprocessor on files held in memory, for the unit
// tests: set up the files and the switches, then run with the options.
#pragma once

#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"

namespace mekro::testing {

// FS: a MemoryFileSystem, or a kind of one.
template <class FS = MemoryFileSystem>
struct BasicMemoryRun {
    FS fs;
    StringConsole console;
    std::vector<std::string> system_includes = default_system_includes();
    bool block = true;  // off: every line goes through the reader's line buffer
    int status = -1;

    // Runs mekro with options and then, when it is not empty, input.
    BasicMemoryRun& run(const std::vector<std::string>& options, const std::string& input = "main.asm") {
        std::vector<std::string> args{"mekro"};
        args.insert(args.end(), options.begin(), options.end());
        if (!input.empty()) args.push_back(input);
        Run preprocessor(fs, console, system_includes);
        preprocessor.set_block_lines(block);
        status = preprocessor.main(args);
        return *this;
    }
    // The output file, empty when there is none.
    std::string out(const std::string& name = "mekro.out") const {
        auto it = fs.files.find(name);
        return it == fs.files.end() ? std::string() : it->second;
    }
};
using MemoryRun = BasicMemoryRun<>;

// The output, standard output and status of one run of main_file.
struct Outcome {
    int status;
    std::string out, said;
};
inline Outcome run_in_memory(const std::string& main_file, const std::vector<std::string>& options,
                             bool block = true) {
    MemoryRun r;
    r.fs.files["main.asm"] = main_file;
    r.block = block;
    r.run(options);
    return {r.status, r.out(), r.console.text};
}

}  // namespace mekro::testing
