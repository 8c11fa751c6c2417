#include <csignal>
#include <cstdio>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "backend/server_fixture.h"

namespace keeneye::backend {
namespace {

using testing::HasSubstr;

/// keeneye-server as a child process, with its output and its errors in one stream.
class Program {
public:
    explicit Program(const std::string& flags, const std::string& runner = "")
        : _output{popen(("echo $$; exec " + runner + "'" KEENEYE_SERVER_PROGRAM "' " + flags + " 2>&1").c_str(), "r")},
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

    /// Asks it to stop, and returns what it says until it has.
    std::vector<std::string> LastLines() {
        kill(_process, SIGTERM);
        std::vector<std::string> lines;
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) lines.push_back(line);
        return lines;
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
    const std::pair<std::string, int> cases[] = {{"", 2},
                                                 {dataDir + "--colour", 2},
                                                 {dataDir + "--port 70000", 2},
                                                 {dataDir + "--public-url keeneye.example.org", 2},
                                                 {dataDir + "--public-url http://a..b", 2},
                                                 {dataDir + "--mails-per-day -1", 2},
                                                 {dataDir + "--content-dir /nowhere", 1}};
    for (const auto& [flags, exitCode] : cases) {
        Program program{flags, "timeout 10 "};  // A program that starts all the same is stopped.
        EXPECT_THAT(program.ReadLine(), testing::StartsWith("keeneye-server: "));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.ExitCode(), exitCode) << flags;
    }
}

/// On a small disk of its own, which new accounts fill, the server answers the accounts it has, and tells its log
/// about the failures once, not once a request.
TEST_F(ServerProgram, AFullDiskIsToldOnceAndTheOthersAreStillAnswered) {
    constexpr int kSignUps = 300;
    constexpr int kAdViews = 5;
    const std::string disk = folder.path + "/small-disk";
    std::filesystem::create_directory(disk);
    const std::string smallDisk =
        "unshare --map-root-user --mount sh -c 'mount -t tmpfs -o size=128k tmpfs " + disk + " && exec \"$0\" \"$@\"' ";
    Program program{"--content-dir '" + options.content_dir + "' --data-dir '" + disk + "'", smallDisk};
    game.url = program.ReadUrl();
    ASSERT_THAT(game.url, testing::StartsWith("http://"));
    game.SignIn();
    const json coins = game.Profile()["resources"]["coins"];

    int failed = 0;
    for (int i = 0; i < kSignUps; ++i) {
        const Reply reply = game.Post("/api/auth/firebase/", json{{"token", "device-" + std::to_string(i)}}.dump());
        failed += reply.http_status == 500;
    }
    EXPECT_GT(failed, kSignUps * 2 / 3);
    EXPECT_EQ(game.Profile()["resources"]["coins"], coins);
    // A change that could not be written is not taken for the stored one.
    int ads = game.Profile()["show_ad_count"], adsFailed = 0;
    for (int i = 0; i < kAdViews; ++i) {
        const Reply reply = game.Post("/api/ad_view/", "{}");
        ads += reply.http_status == 200;
        adsFailed += reply.http_status == 500;
    }
    EXPECT_GT(adsFailed, 0);
    EXPECT_EQ(game.Profile()["show_ad_count"], ads);
    EXPECT_THAT(program.LastLines(),
                testing::ElementsAre(testing::AllOf(HasSubstr("failed to answer /api/auth/firebase/"),
                                                    HasSubstr("database or disk is full"))));
    EXPECT_EQ(program.ExitCode(), 0);
}

/// A folder that the server cannot write, with or without the log of a server that was killed, is refused alike.
TEST_F(ServerProgram, AReadOnlyFolderIsRefusedAtTheStart) {
    namespace fs = std::filesystem;
    const std::string crashed = folder.path + "/crashed", clean = folder.path + "/clean";
    fs::copy(options.data_dir, crashed);
    server.reset();
    fs::copy(options.data_dir, clean);
    ASSERT_TRUE(fs::exists(crashed + "/server.db-wal") && fs::exists(crashed + "/server.db-shm"));

    // Root may write anywhere, so the server then runs as nobody. One that starts all the same is stopped.
    const std::string runner =
        (geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") + std::string{"timeout 10 "};
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    std::string said[2];
    for (int i = 0; i < 2; ++i) {
        const std::string readOnly = folder.path + "/read-only";
        fs::copy(i == 0 ? clean : crashed, readOnly);
        const std::string wal = ReadFile(readOnly + "/server.db-wal");
        for (const std::string& path :
             {readOnly + "/server.db", readOnly + "/server.db-wal", readOnly + "/server.db-shm", readOnly}) {
            if (fs::exists(path))
                fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
        }
        Program program{"--content-dir '" + options.content_dir + "' --data-dir '" + readOnly + "'", runner};
        said[i] = program.ReadLine();
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.ExitCode(), 1);
        EXPECT_EQ(ReadFile(readOnly + "/server.db-wal"), wal);
        fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(readOnly);
    }
    EXPECT_THAT(said[0], testing::MatchesRegex("keeneye-server: The saved progress in .* cannot be opened .*"));
    EXPECT_EQ(said[1], said[0]);
}

}  // namespace
}  // namespace keeneye::backend
