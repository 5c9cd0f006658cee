// mekro: a macro preprocessor for assembly sources.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fs.hpp"
#include "driver/run.hpp"
#include "input/include.hpp"

namespace {

// Where #include <name> looks after the --include-dir folders: on Windows
// the folders of the environment variable MEKRO_INCLUDE, elsewhere the six
// system locations.
std::vector<std::string> system_includes() {
#if defined(_WIN32)
    const char* folders = std::getenv("MEKRO_INCLUDE");
    return mekro::listed_includes(folders ? folders : "");
#else
    return mekro::default_system_includes();
#endif
}

}  // namespace

int main(int argc, char** argv) {
    mekro::SystemFileSystem fs;
    mekro::StdoutConsole console;
    std::vector<std::string> args(argv, argv + argc);
    mekro::Run run(fs, console, system_includes());
    return run.main(args);
}
