// mekro: a macro preprocessor for assembly sources.
#include "base/error.hpp"
#include "base/fs.hpp"
#include "driver/program.hpp"

int main(int argc, char** argv) {
    // Before any file is opened.
    mekro::prepare_process();
    mekro::SystemFileSystem fs;
    mekro::StdoutConsole console;
    const int status = mekro::program_main(argc, argv, fs, console);
    if (!console.failed()) return status;
    mekro::tell_stdout_failed();
    return mekro::STATUS_FAIL;
}
