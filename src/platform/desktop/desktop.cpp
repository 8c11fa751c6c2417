/*
 * Builds the desktop's platform and services as one set of objects, and chooses the folders that
 * the game saves in. Making a Desktop makes its Pieces from top to bottom, the window before any
 * folder, and the Platform and Services at the end are put together from the pieces above them. An
 * exception from any piece leaves through Desktop's constructor, after the pieces already made
 * have been destroyed.
 */
#include "platform/desktop/desktop.h"

#include <csignal>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/desktop/absent_services.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/device_secret_cloud.h"
#include "platform/desktop/disk_whole_file.h"
#include "platform/desktop/file_pack_cache.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/keyring_credentials.h"
#include "platform/desktop/local_reporting.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_graphics.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window_placement.h"

namespace keeneye::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "keeneye";

/// The folder that the player chose, or else the game's own below one of the XDG base folders.
fs::path ChooseFolder(const fs::path& chosen, const char* variable, const char* defaultBelowHome) {
    // A chosen folder is used as it is, with no subfolder, so data and cache then share it. Made
    // absolute, it stays the same if the working directory changes.
    if (!chosen.empty()) return fs::absolute(chosen);
    // A relative value is passed over, as the XDG rules ask. XDG_DATA_HOME=/srv/data gives
    // /srv/data/keeneye; without it, HOME=/home/player gives /home/player/.local/share/keeneye.
    if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / kFolderName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / defaultBelowHome / kFolderName;
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
}

fs::path MadeWritable(fs::path folder) {
    std::error_code error;
    // True only when a folder was made, so one that already existed keeps its permissions, and a
    // new one is open to its owner alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    // Catches a folder that exists but cannot be written to. An earlier error is kept, as it says
    // more about the cause.
    if (!error && access(folder.c_str(), W_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw std::runtime_error(fmt::format("Cannot save in {}: {}.", folder.string(), error.message()));
    return folder;
}

}  // namespace

// Members are made in the order they are declared and destroyed in reverse, so each must stand
// below everything it uses: windowPlacement, for one, needs the window, the preferences and the
// clock.
struct Desktop::Pieces {
    explicit Pieces(DesktopOptions chosen) : options(std::move(chosen)) {}

    DesktopOptions options;
    SystemClock clock;
    // Early, so that with no display the desktop writes nothing; it is shown where it was left once the preferences
    // are read.
    SdlWindow window{options.title, options.fullscreen, false};

    // The namespace is spelled out because inside Desktop the plain name finds the member
    // function. This call makes and checks the folder, while the cache folder below is only named.
    fs::path dataFolder = platform::DataFolder(options.dataFolder);
    fs::path cacheFolder = ChooseFolder(options.dataFolder, "XDG_CACHE_HOME", ".cache");

    LocalLog log{dataFolder / "game.log", clock};
    LocalCrashReports crashReports{log};
    LocalConsole console{log, crashReports};

    SdlGraphics graphics{window.Renderer()};
    SdlAudio audio{console};
    CurlHttp http{clock};
    FilePreferences preferences{dataFolder / "preferences.json", console};
    KeptWindowPlacement windowPlacement{window, preferences, clock};
    FilePackCache packCache{cacheFolder / "pack-cache"};
    DiskWholeFile keptReports{dataFolder / "kept-reports.json"};

    DesktopDevice device{options.serverIsLocal, console};
    KeyringCredentials credentials{options.applicationId, console};
    DeviceSecretCloud cloud{dataFolder / "device-secret", console};
    AbsentGameServices gameServices;
    AbsentSocialNetwork social{log};
    LocalAttribution attribution{log};
    LocalAnalytics analytics{log};
    // The title is bound by value as the first argument; the rest are supplied when a notification
    // is shown.
    DesktopNotifications notifications{clock, std::bind_front(ShowOnDesktop, options.title)};
    AbsentRemotePush remotePush;

    Platform platform{clock, console, window, graphics, audio, http, preferences, packCache, keptReports};
    Services services{device,      credentials, cloud,        gameServices,  social,
                      attribution, analytics,   crashReports, notifications, remotePush};
};

Desktop::Desktop(const DesktopOptions& options) : _pieces(std::make_unique<Pieces>(options)) {
    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

// Defined here, where Pieces is complete, because the unique_ptr has to be able to delete it.
Desktop::~Desktop() = default;

Platform& Desktop::GetPlatform() {
    return _pieces->platform;
}

Services& Desktop::GetServices() {
    return _pieces->services;
}

const fs::path& Desktop::DataFolder() const {
    return _pieces->dataFolder;
}

fs::path DataFolder(const fs::path& chosen) {
    return MadeWritable(ChooseFolder(chosen, "XDG_DATA_HOME", ".local/share"));
}

void ShowStartFailure(const std::string& title, const std::string& sentence) {
    // With no parent window given, this also works before a Desktop exists or after making one has
    // failed.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

}  // namespace keeneye::platform
