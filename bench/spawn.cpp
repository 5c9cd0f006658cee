// Runs a command once for each line of a list, one process after the
// other, as make runs a tool for each source: started with posix_spawn, no
// shell between. Each line's words follow the command's arguments; with -o
// the first word of a line names the file that the process's standard
// output goes to, made anew as a shell's ">" makes it.
//
//   spawn [-o] LIST COMMAND [ARGUMENT...]
//
// Exit status: 0 when every process exited with 0, else 1 (2: bad use).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

int run(std::vector<std::string> words, const std::string* out) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) posix_spawn_file_actions_addopen(&actions, 1, out->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    pid_t pid;
    const int e = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0) {
        std::fprintf(stderr, "spawn: %s: %s\n", argv[0], std::strerror(e));
        return 127;
    }
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    const bool to_file = a < argc && std::strcmp(argv[a], "-o") == 0;
    if (to_file) ++a;
    if (argc - a < 2) {
        std::fprintf(stderr, "usage: spawn [-o] LIST COMMAND [ARGUMENT...]\n");
        return 2;
    }
    std::ifstream list(argv[a]);
    if (!list) {
        std::fprintf(stderr, "spawn: can't read %s\n", argv[a]);
        return 2;
    }
    const std::vector<std::string> command(argv + a + 1, argv + argc);
    int failed = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::vector<std::string> words = command;
        std::string out, w;
        if (to_file && !(in >> out)) continue;
        while (in >> w) words.push_back(w);
        if (run(words, to_file ? &out : nullptr) != 0) failed = 1;
    }
    return failed;
}
