#include "driver/program.hpp"

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/error.hpp"
#include "driver/include.hpp"
#include "driver/run.hpp"

namespace mekro {

namespace {

// Where #include <name> looks after the --include-dir folders: on Windows
// the folders of the environment variable MEKRO_INCLUDE, elsewhere the six
// system locations.
std::vector<std::string> system_includes() {
#if defined(_WIN32)
    const char* folders = std::getenv("MEKRO_INCLUDE");
    return listed_includes(folders ? folders : "");
#else
    return default_system_includes();
#endif
}

}  // namespace

int program_main(int argc, const char* const* argv, FileSystem& fs, Console& console, EndProcess end) {
    int status;
    try {
        const std::vector<std::string> args(argv, argv + argc);
        Run run(fs, console, system_includes());
        status = run.main(args);
        if (end) {
            console.flush();
            end(status, console);
        }
    } catch (const std::bad_alloc&) {
        // No run to report it: a report from the command line, made of
        // constant text.
        console.write(COMMAND_LINE);
        console.write(":0: out of memory\n");
        status = STATUS_FAIL;
    }
    console.flush();
    if (end) end(status, console);
    return status;
}

}  // namespace mekro
