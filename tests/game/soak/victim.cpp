/*
 * Runs another program as a child process, with its standard output led into a pipe. ReadLine
 * takes whole lines from that pipe within a time limit and keeps the surplus in `_unread` for the
 * next call. The destructor kills a child that Kill has not already ended.
 */
#include "game/soak/victim.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keeneye {

Victim::Victim(const std::string& program, std::vector<std::string> arguments) {
    const std::string path = std::filesystem::canonical("/proc/self/exe").parent_path() / program;
    // `env` sets the variables for the child alone and then becomes the program, keeping the
    // process id.
    arguments.insert(arguments.begin(), {"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", path});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("There is no pipe for " + program);
    _output = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate loses the O_CLOEXEC flag, so the child keeps its output and neither original
    // end.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open, read would never report the end of the output after the child's
    // death.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("Cannot start " + program);
}

Victim::~Victim() {
    if (_process != 0) Kill();
    close(_output);
}

std::optional<std::string> Victim::ReadLine(Seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (_unread.find('\n') == _unread.npos) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd output{_output, POLLIN};
        if (poll(&output, 1, std::max(0, static_cast<int>(left.count()))) <= 0) return std::nullopt;
        char bytes[1 << 16];
        const ssize_t count = read(_output, bytes, sizeof bytes);
        if (count <= 0) return std::nullopt;
        _unread.append(bytes, count);
    }
    std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

bool Victim::Kill() {
    kill(_process, SIGKILL);
    int status = 0;
    // Reaps the child; the cleared id tells the destructor that nothing is left to kill.
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace keeneye
