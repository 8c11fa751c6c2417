#include <csignal>
#include <cstdio>

#include <sys/wait.h>

#include "backend/server_fixture.h"

namespace keeneye::backend {
namespace {

/// keeneye-server as a child process, with its output and its errors in one stream.
class Program {
public:
    explicit Program(const std::string& flags)
        : _output{popen(("echo $$; exec '" KEENEYE_SERVER_PROGRAM "' " + flags + " 2>&1").c_str(), "r")},
          _process{std::stoi(ReadLine())} {}

    ~Program() {
        if (_output) Stop(SIGKILL);
    }

    /// Empty once the program has ended.
    std::string ReadLine() {
        std::string line;
        for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) line += static_cast<char>(c);
        return line;
    }

    std::string ReadUrl() { return ReadLine().substr(std::string_view{"Listening on "}.size()); }

    int ExitCode() {
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        kill(_process, signal);
        return ExitCode();
    }

private:
    std::FILE* _output;
    pid_t _process;
};

using ServerProgram = ServerTest;

TEST_F(ServerProgram, WhatWasAnsweredSurvivesAKill) {
    const std::string flags = "--content-dir '" + options.content_dir + "' --data-dir '" + folder.path + "/own'";
    Program first{flags};
    game.url = first.ReadUrl();
    EXPECT_THAT(game.url, testing::StartsWith("http://127.0.0.1:"));
    game.SignIn();
    Play(Won);
    first.Stop(SIGKILL);

    Program second{flags};
    game.url = second.ReadUrl();
    EXPECT_EQ(game.Profile()["current_level"], 2);
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, AMistakeGetsOneLineAndAnExitCode) {
    const std::string dataDir = "--data-dir '" + options.data_dir + "' ";
    const std::pair<std::string, int> cases[] = {
        {"", 2}, {dataDir + "--colour", 2}, {dataDir + "--port 70000", 2}, {dataDir + "--content-dir /nowhere", 1}};
    for (const auto& [flags, exitCode] : cases) {
        Program program{flags};
        EXPECT_THAT(program.ReadLine(), testing::StartsWith("keeneye-server: "));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.ExitCode(), exitCode) << flags;
    }
}

}  // namespace
}  // namespace keeneye::backend
