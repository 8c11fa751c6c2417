// The game: reads the flags, puts the desktop, the local server and the game together, and runs them.

#include <atomic>
#include <cstdio>
#include <ctime>
#include <future>
#include <random>

#include <CLI/CLI.hpp>

#include "backend/local_server.h"
#include "game/frame/game.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/url.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Keen Eye";
constexpr int kExitCannotRun = 1;
constexpr int kExitBadFlag = 2;

struct Flags {
    std::string dataDir;
    std::string configUrl;
    bool fullscreen = false;
};

void DeclareFlags(CLI::App& app, Flags& flags) {
    app.add_option("--data-dir", flags.dataDir, "Keep progress, preferences and downloads in this folder")
        ->type_name("FOLDER")
        ->check([](const std::string& folder) { return folder.empty() ? "needs a folder" : ""; });
    app.add_option("--config-url", flags.configUrl, "Play on the server at this address, not on the built-in one")
        ->type_name("URL")
        ->check([](const std::string& url) { return platform::IsWebUrl(url) ? "" : "needs an http or https address"; });
    app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    app.set_version_flag("--version", std::string(kTitle) + " " + platform::Settings().applicationVersion);
}

fs::path FindContent() {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is missing; ./play builds it.");
    return folder;
}

/// The built-in server reads its content and records on a thread of its own while the window opens. What it logs
/// goes to the console once there is one, and to the standard error before.
std::future<std::unique_ptr<backend::LocalServer>> StartLocalServer(const fs::path& data, const fs::path& content,
                                                                    std::uint64_t seed,
                                                                    const std::atomic<platform::Console*>& console) {
    backend::ServerOptions options{
        .content_dir = content,
        .data_dir = data / "server",
        .now = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        .seed = seed,
        .log =
            [&console](const std::string& line) {
                if (platform::Console* target = console) {
                    target->Write(platform::Severity::Info, "Server: " + line);
                } else {
                    std::fprintf(stderr, "Server: %s\n", line.c_str());
                }
            },
        .names_local_faults = true,
    };
    return std::async(std::launch::async, [options] { return std::make_unique<backend::LocalServer>(options); });
}

void Play(const Flags& flags) {
    const fs::path content = FindContent();
    std::random_device entropy;

    platform::Settings settings;
    std::atomic<platform::Console*> console = nullptr;
    std::future<std::unique_ptr<backend::LocalServer>> starting;
    if (flags.configUrl.empty())
        starting = StartLocalServer(platform::DataFolder(flags.dataDir), content, entropy(), console);

    platform::Desktop desktop({
        .title = kTitle,
        .applicationId = settings.applicationId,
        .dataFolder = flags.dataDir,
        .fullscreen = flags.fullscreen,
        .serverIsLocal = flags.configUrl.empty() || platform::IsLoopbackUrl(flags.configUrl),
    });

    console = &desktop.GetPlatform().console;
    // After the desktop, so that it stops before the console goes.
    const std::unique_ptr<backend::LocalServer> server = starting.valid() ? starting.get() : nullptr;
    settings.configUrl = server ? server->Url() : flags.configUrl.substr(0, flags.configUrl.find_last_not_of('/') + 1);

    Game game{desktop.GetPlatform(), desktop.GetServices(), settings, {.contentFolder = content, .seed = entropy()}};
    game.Run();
}

}  // namespace
}  // namespace keeneye

int main(int argc, char** argv) try {
    using namespace keeneye;
    // Before the built-in server's thread and the graphics driver's start.
    platform::KeepHeapLean();
    CLI::App app("Keen Eye, a game of spotting the difference.", "keeneye");
    Flags flags;
    DeclareFlags(app, flags);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "keeneye: %s (see --help)\n", error.what());
        return kExitBadFlag;
    }
    Play(flags);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "keeneye: %s\n", error.what());
    // Started from a menu, the game has no terminal to say it in.
    keeneye::platform::ShowStartFailure(keeneye::kTitle, error.what());
    return keeneye::kExitCannotRun;
}
