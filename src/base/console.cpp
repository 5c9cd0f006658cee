// The console's buffer, the same on every system; each file system layer
// has its own StdoutConsole::send, which writes to standard output.
#include <cstring>

#include "base/fs.hpp"

namespace mekro {

StdoutConsole::~StdoutConsole() { flush(); }

void StdoutConsole::write(std::string_view text) {
    if (text.size() > SIZE - len_) flush();
    if (text.size() >= SIZE) {
        send(text.data(), text.size());
        return;
    }
    std::memcpy(buf_ + len_, text.data(), text.size());
    len_ += text.size();
}

void StdoutConsole::flush() {
    send(buf_, len_);
    len_ = 0;
}

}  // namespace mekro
