// The program as a whole, on a file system and a console of the caller's
// choice: main() is this on the real ones.
#pragma once

#include "base/fs.hpp"

namespace mekro {

// Runs mekro with the command line argv[0..argc) and returns its exit
// status. An allocation that fails anywhere, also before the run can report
// it, ends in the report "out of memory" and status 255.
// When end is given, it is handed the status and the console, once the
// console has been flushed and while the run still holds its memory, and
// ends the process: the memory goes with it, not freed piece by piece.
using EndProcess = void (*)(int status, Console& console);
int program_main(int argc, const char* const* argv, FileSystem& fs, Console& console, EndProcess end = nullptr);

}  // namespace mekro
