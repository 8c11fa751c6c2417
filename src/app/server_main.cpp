// keeneye-server: the local server on its own, for games that are pointed at it.

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/local_server.h"
#include "version.h"

namespace {

// The exit status for a command line that can't be used. A script can tell it from a server that
// failed, which exits with EXIT_FAILURE.
constexpr int kBadFlag = 2;

// Also handed to the server as its log, so log lines go to stderr and stdout keeps only the
// listening line and the help.
void PrintError(const std::string& line) {
    fmt::print(stderr, "keeneye-server: {}\n", line);
}

/// The content is built beside the folder of the executables.
std::string BuiltContent() {
    // An executable at /opt/game/bin/server gives /opt/game/content. The link names the running
    // file itself, so the working directory doesn't matter. If it can't be read this throws, and
    // main reports it.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void ServeUntilStopped(const keeneye::backend::ServerOptions& options) {
    // Blocked before any thread starts, so that they reach nobody but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that makes them, so the server's threads hold both
    // signals back too.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const keeneye::backend::LocalServer server{options};
    fmt::print("Listening on {}\n", server.Url());
    // Written to a pipe or a file, stdout is buffered, and the process is about to sleep in
    // sigwait. Without the flush, a script that waits for this line to learn the port would not
    // see it.
    std::fflush(stdout);
    int received = 0;
    // A signal that came after the mask was set is still pending and ends this wait at once.
    // Returning then destroys the server.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // The defaults are filled in before the flags are declared, because capture_default_str puts
    // the values of that moment into the help. CLI11 writes what it parses straight into these
    // fields.
    keeneye::backend::ServerOptions options{.content_dir = BuiltContent(),
                                            .now = [] { return std::time(nullptr); },
                                            .seed = std::random_device{}(),
                                            .log = PrintError};

    CLI::App app{"The game, configuration and content server of Keen Eye.", "keeneye-server"};
    app.set_version_flag("--version", keeneye::kVersion);
    app.add_option("--data-dir", options.data_dir, "Where the accounts are kept")->required();
    app.add_option("--port", options.port, "The port to listen on; any free one by default")
        ->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--content-dir", options.content_dir, "The built content")->capture_default_str();
    app.add_option("--public-url", options.public_url,
                   "The address that players use, such as https://keeneye.example.org behind a proxy; by default the "
                   "one that each caller used")
        ->type_name("URL")
        ->check([](const std::string& url) {
            // CLI11 takes an empty text as a pass and anything else as the reason to refuse the
            // flag.
            return keeneye::backend::IsPublicUrl(url) ? ""
                                                      : "needs an http or https address, such as https://host:port";
        });
    keeneye::backend::ServerLimits& limits = options.limits;
    app.add_option("--accounts-per-hour", limits.new_accounts_per_hour,
                   "New accounts that one address may make in an hour (behind a proxy, all callers together)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--mails-per-day", limits.mails_per_day, "Mails that one player may send in a day")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--mail-bytes", limits.mail_bytes, "The most that one mail may hold")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first. Otherwise
        // --help would be reported as an error and end with kBadFlag.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        PrintError(error.what());
        return kBadFlag;
    }

    ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    PrintError(error.what());
    return EXIT_FAILURE;
}
