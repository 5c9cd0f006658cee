// mekro: a macro preprocessor for assembly sources.
#include <cstdlib>

#include "base/error.hpp"
#include "base/fs.hpp"
#include "driver/program.hpp"

namespace {

// The status of the process, after the line that tells that standard output
// could not be written, when it could not.
int final_status(int status, const mekro::Console& console) {
    if (!console.failed()) return status;
    mekro::tell_stdout_failed();
    return mekro::STATUS_FAIL;
}

// Every output is in place and the console flushed: what is left to free
// goes with the process.
[[noreturn]] void end_process(int status, mekro::Console& console) { std::_Exit(final_status(status, console)); }

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened.
    mekro::prepare_process();
    mekro::SystemFileSystem fs;
    mekro::StdoutConsole console;
    return final_status(mekro::program_main(argc, argv, fs, console, end_process), console);
}
