/*
 * Runs a program from the bench's own folder with the frame probe preloaded and its standard
 * output sent to a file. Each look at the frames reads that file anew. The launch time can be
 * subtracted from what the probe wrote because both come from the same steady clock.
 */
#include "program.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "measure.h"

namespace keeneye::bench {
namespace {

constexpr double kPatience = 30'000;
constexpr std::chrono::milliseconds kPollPause{5};

std::string Built(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments, int descriptors) : _launchedAt(Now()) {
    // Each insertion goes to the front, so the command is built backwards: env with LD_PRELOAD,
    // then prlimit if a limit is asked for, then the program. Both helpers replace themselves with
    // what they run, so _id is the program's own.
    arguments.insert(arguments.begin(), Built(name));
    if (descriptors > 0)
        arguments.insert(arguments.begin(), {"prlimit", fmt::format("--nofile={}", descriptors), "--"});
    arguments.insert(arguments.begin(), {"env", "LD_PRELOAD=" + Built("libpresent_probe.so")});
    // Pointers are taken only after the last insertion, since inserting moves the strings.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const int error = posix_spawnp(&_id, "env", &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), name);
}

Program::~Program() {
    Stop(SIGTERM);
}

void Program::Stop(int signal) {
    // Without this, a second Stop would pass 0 to kill, which signals the bench's whole process
    // group.
    if (_id == 0) return;
    kill(_id, signal);
    waitpid(_id, nullptr, 0);
    _id = 0;
}

std::string Program::Output() const {
    std::ostringstream output;
    output << std::ifstream(_output).rdbuf();
    return std::move(output).str();
}

std::vector<double> Program::Frames() const {
    std::ifstream output(_output);
    std::vector<double> frames{std::istream_iterator<double>(output), {}};
    for (double& time : frames) time -= _launchedAt;
    return frames;
}

double Program::WaitForFrame(std::size_t index) const {
    WaitUntil([&] { return Frames().size() > index; }, "a frame");
    return Frames()[index];
}

void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    for (const double start = Now(); !condition(); std::this_thread::sleep_for(kPollPause)) {
        if (Now() - start > kPatience) throw std::runtime_error("Waited in vain for " + what);
    }
}

}  // namespace keeneye::bench
