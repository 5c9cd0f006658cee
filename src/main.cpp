// mekro: a macro preprocessor for assembly sources.
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"

int main(int argc, char** argv) {
    mekro::SystemFileSystem fs;
    mekro::StdoutConsole console;
    std::vector<std::string> args(argv, argv + argc);
    mekro::Run run(fs, console);
    return run.main(args);
}
