// The program as a whole, on a file system and a console of the caller's
// choice: main() is this on the real ones.
#pragma once

#include "base/fs.hpp"

namespace mekro {

// Runs mekro with the command line argv[0..argc) and returns its exit
// status. An allocation that fails anywhere, also before the run can report
// it, ends in the report "out of memory" and status 255.
int program_main(int argc, const char* const* argv, FileSystem& fs, Console& console);

}  // namespace mekro
