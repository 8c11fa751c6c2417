/*
 * Carries start-up from the configuration download to the arrival of the level packs. Load()
 * clears the state of the previous load, shows the splash screen and starts LoadConfig(), whose
 * answer leads through the checks for server works, network and client version. LoadConfig() then
 * waits for IsLoadingComplete, which WaitForLevelPacks() sets after the server has connected and
 * the profile has loaded. Failed steps offer a retry that carries the same callback on. The
 * counter `_loads` lets a pack wait left over from an earlier load notice that it is out of date.
 */
#include "game/frame/game_initial_loader.h"

#include "engine/core/console.h"
#include "engine/engine.h"
#include "engine/routine/web_request.h"
#include "game/data/content.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/frame/start_up_watchdog.h"
#include "game/frame/ui_splash_screen.h"
#include "game/frame/utilities.h"
#include "game/media/visual_effect_manager.h"
#include "game/server/server_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

/// Below the configuration server.
constexpr std::string_view MAIN_CONFIG_URL = "/Configs/{0}/{1}/{2}/main_config.json";
constexpr std::size_t kVersionParts = 3;
constexpr Seconds kPackPoll = 0.5s;
/// How long the packs of the player's levels may stand still before the player hears of it.
constexpr Seconds kPackPatience = 60s;

/// The share of the pictures of the player's levels that have their pack, 1 when there are none.
float LevelPackProgress() {
    // Pictures are counted, not packs, so a pack shared by two pictures counts twice. A partly
    // loaded pack counts as nothing: with 3 of 4 pictures ready and the last at 90%, the result is
    // 0.75.
    int pictures = 0, loaded = 0;
    for (const LevelPtr& level : Entry::Content().Profile.Levels) {
        Extensions::ForEachPicture(*level, [&](const PictureStaticData& picture) {
            ++pictures;
            loaded += Entry::Bundles().GetLoadingProgressForBundle(picture.ResourceID) >= 1 ? 1 : 0;
        });
    }
    return pictures == 0 ? 1 : static_cast<float>(loaded) / static_cast<float>(pictures);
}

}  // namespace

// Parts are compared as numbers from the left, and the first difference decides: server "1.10.0"
// against client "1.9.5" gives true, as 10 > 9, while "2.0.0" against "2.1.0" gives false. A part
// missing before any difference gives no answer, as with "1.4" against "1.4.0". A fourth part is
// ignored.
std::optional<bool> IsUpdateRequired(std::string_view serverVersion, std::string_view clientVersion) {
    if (serverVersion.empty()) return std::nullopt;
    const auto server = StringUtil::Split(serverVersion, '.'), client = StringUtil::Split(clientVersion, '.');
    for (std::size_t part = 0; part < kVersionParts; ++part) {
        if (part >= server.size() || part >= client.size()) return std::nullopt;
        const int theirs = StringUtil::TryToInt(server[part]), ours = StringUtil::TryToInt(client[part]);
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

GameInitialLoader::GameInitialLoader(LocalizationManager& locale, VisualEffectManager& effects)
    : _locale(locale), _effects(effects) {}

void GameInitialLoader::Load(std::function<void(Seconds)> callback) {
    ++_loads;
    _currentTime = Time::Now();
    // The flag still tells how the previous load ended, so it must be read before LoadConfig()
    // clears it. ReInit() also has to precede the Execute() below, because it stops everything on
    // the shared host, which would include the new routine.
    IsLoadingComplete ? ReInit() : Init();
    Config.reset();
    HasPassedChecks = false;
    Entry::UI().GetWindow<UISplashScreenController>();
    // The lambda reads `_currentTime` when it runs, so the callback receives the time at which the
    // packs were complete, not the time set above.
    AsyncUtil::Execute(LoadConfig([this, callback = std::move(callback)] { callback(_currentTime); }));
}

void GameInitialLoader::Init() {
    _locale->Init();
    Entry::UI().Init(false);
    StartAttribution();
}

void GameInitialLoader::ReInit() {
    // This comes first, so that routines of the interrupted game on the shared host can't act on
    // the windows while they are being reset.
    AsyncTool::Dispose();
    Entry::UI().HideAllWindows();
    _locale->Init();
    Entry::UI().Init(true);
    // What the interrupted game had put up would cover the splash screen and its messages.
    Entry::UI().HideLoadscreen(true);
    Entry::UI().Lock(false);
}

void GameInitialLoader::StartAttribution() {
    Entry::Log("Starting attribution");
    platform::Attribution& attribution = Entry::Services().attribution;
    const auto logAs = [&attribution](const char* label) {
        return [&attribution, label](const std::string& text) { attribution.Log(label, text); };
    };
    // The data is logged as one line, such as "a=1, b=2"; the separator is left out while the text
    // is still empty.
    const auto keep = [log = logAs("onConversionDataSuccess")](const platform::ConversionData& data) {
        std::string text;
        for (const auto& [key, value] : data) text += Format(text.empty() ? "{0}={1}" : ", {0}={1}", key, value);
        log(text);
        // A later report replaces the stored map as a whole; the two are not merged.
        Entry::AFData().emplace(data.begin(), data.end());
    };
    attribution.Start(Entry::Settings().attributionDeveloperKey, Entry::Settings().applicationId,
                      {Entry::Instance().Guarded(keep), logAs("onConversionDataFail"), logAs("onAppOpenAttribution"),
                       logAs("onAppOpenAttributionFailure")});
}

// The callback is taken by value because the routine is suspended and resumed long after the
// caller's argument is gone. It runs only on the path that reaches the end; an early return leaves
// it to the retry.
Routine GameInitialLoader::LoadConfig(Action callback) {
    IsLoadingComplete = false;
    Entry::Log(LogErrorType::Info, "Start loading main config");
    const platform::Settings& settings = Entry::Settings();
    const std::string url = settings.configUrl + Format(MAIN_CONFIG_URL, "Production",
                                                        "CorvaneVudeVorEravazezarAndroid", settings.applicationVersion);
    console::Info(url);
    const HttpResponse answer = co_await WebRequest({.url = url});

    // A failed request and an unreadable body both end as an empty Config, so one branch below
    // handles them.
    Config = answer.Failed() ? std::nullopt : MainConfig::Parse(answer.body);
    // Any JSON object reads as a configuration, but with one that names no server every later step would fail for good.
    if (Config && !Config->isServerWorksInProgress && Config->GetServerUrl().empty()) Config.reset();
    if (!Config) {
        Entry::Log(LogErrorType::CriticalError, "There is no internet connection: " + answer.error + " " + answer.body);
        co_return Entry::Watchdog().Report([this, callback] { StartRoutine(LoadConfig(callback)); });
    }
    if (!CheckServerWorks(callback)) co_return;

    // The checks begun above go on by themselves through callbacks while this routine waits.
    co_await WaitUntil([this] { return IsLoadingComplete; });
    console::Info("IsLoadingComplete True");
    callback();
}

// True means that the checks have begun, not that they have passed: the network warning may be
// showing already. On false, the retry starts a new LoadConfig(), so the calling one must end.
bool GameInitialLoader::CheckServerWorks(const Action& reloadCallback) {
    Entry::Log("Check technical work on the server");
    if (!Config->isServerWorksInProgress) {
        CheckInternet([this] { CheckClientVersion(); });
        return true;
    }
    Entry::Log(LogErrorType::CriticalError, "Technical work in progress");
    const Action retry = [this, reloadCallback] { AsyncUtil::Execute(LoadConfig(reloadCallback)); };
    // Both actions are the same retry, so either one leads back to the download.
    ShowWarning({"warning_label", "server_works_in_progress", retry, retry});
    return false;
}

// With a network, `success` runs at once within this call. Otherwise each retry tests again,
// holding its own copy of `success`, until the network is there.
void GameInitialLoader::CheckInternet(const Action& success) {
    if (Entry::Services().device.IsNetworkReachable()) return success();
    const Action retry = [this, success] { CheckInternet(success); };
    ShowWarning({"warning_label", "no_connection_description", retry, retry});
}

void GameInitialLoader::CheckClientVersion() {
    Entry::Server().Init();
    Entry::Server().GetClientVersionAndCountryCode(
        [this](const std::string& version, const std::string& country) { OnVersion(version, country); },
        [this] { Entry::Watchdog().Report([this] { CheckClientVersion(); }); });
}

// The country code is stored first because the packs are initialized with it. HasPassedChecks is
// set as soon as the server has answered, and doesn't depend on the version comparison below.
void GameInitialLoader::OnVersion(const std::string& serverVersion, const std::string& countryCode) {
    CountryCode = countryCode;
    Entry::Bundles().Initialize(CountryCode);
    HasPassedChecks = true;
    const std::string& version = Entry::Settings().applicationVersion;
    Entry::LogFormat(LogErrorType::Info, "Client version: {0}, Actual client version: {1}. Country code: {2}", version,
                     serverVersion, CountryCode);

    const std::optional<bool> outdated = IsUpdateRequired(serverVersion, version);
    // Versions that can't be compared are only logged, and the player sees no warning.
    if (!outdated) {
        Entry::LogFormat(LogErrorType::CriticalError,
                         "Can't parse and check client version, client version = {0}, actual version = {1}", version,
                         serverVersion);
    } else if (*outdated) {
        const auto openStore = [] { Entry::Services().device.OpenUrl(Entry::Settings().storeUrl); };
        ShowWarning({"warning_label", "update_version", openStore, [] { Engine::Current().Quit(); }});
        console::Error("Not Actual Version!");
    }
}

void GameInitialLoader::OnServerConnected() {
    console::Info("OnServerConnected");
    _effects->Init();
    Entry::Tutorial().Init();
    // Pack progress is worked out from the levels in the profile, so the wait can't start before
    // the profile has loaded.
    Entry::Server().OnCompleteLoadingProfile.Subscribe(*this, [this] {
        console::Info("OnCompleteLoadingProfile event called");
        StartRoutine(WaitForLevelPacks());
    });
}

/// Until the packs have come, or a reload has begun a load of its own.
Routine GameInitialLoader::WaitForLevelPacks() {
    // If this load is number 1 and a reload raises `_loads` to 2, the watch is told that progress
    // is complete, and the loop below ends without marking the new load as finished.
    const int load = _loads;
    // The pack manager goes on trying by itself.
    StartRoutine(Entry::Watchdog().Watch(
        [this, load] { return std::optional(load == _loads ? LevelPackProgress() : 1.f); }, kPackPatience));
    while (!IsLoadingComplete) {
        co_await WaitRealtime(kPackPoll);
        // The comparison follows the wait because a reload can begin during it.
        if (load != _loads) co_return;
        IsLoadingComplete = LevelPackProgress() >= 1;
        console::Info(Format("IsLoadingComplete {0}", IsLoadingComplete));
    }
    // Nothing suspends between the flag turning true and this line, so LoadConfig() finds the new
    // time when it resumes.
    _currentTime = Time::Now();
}

}  // namespace keeneye
