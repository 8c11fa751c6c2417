/*
 * Builds the game's services under one root component and serves them through static accessors
 * that all lean on the `instance` pointer. Awake() claims that pointer, creates the services and
 * starts the loader; the loader calls back when its data is in, and OnCompleteLoading() then
 * prepares what depends on the player's data and opens the main screen. ReInit() sends the game
 * through the same loader again with the services kept. Once a frame, Update() runs the actions
 * that other threads have queued, and a long absence during a match leads back to ReInit().
 */
#include "game/frame/entry.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/built_in.h"
#include "engine/core/console.h"
#include "engine/engine.h"
#include "engine/routine/routine.h"
#include "game/ads/ads_manager.h"
#include "game/ads/placeholder_ads.h"
#include "game/catalog.h"
#include "game/comics/comics_manager.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/game_initial_loader.h"
#include "game/frame/localization_manager.h"
#include "game/frame/main_config.h"
#include "game/frame/main_logger.h"
#include "game/frame/resource_manager.h"
#include "game/frame/sentry_logger.h"
#include "game/frame/start_up_watchdog.h"
#include "game/home/main/ui_main_screen_controller.h"
#include "game/home/quests/quest_manager.h"
#include "game/match/gameplay_manager.h"
#include "game/media/sound_manager.h"
#include "game/media/visual_effect_manager.h"
#include "game/notifications/local_push_manager.h"
#include "game/notifications/push_manager.h"
#include "game/server/google_play_manager.h"
#include "game/server/server_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace keeneye {
namespace {

constexpr int kMinFrameRate = 30, kMaxFrameRate = 60;
/// A match that the player has been away from for this long is given up.
constexpr Seconds kReloadInterval = 300s;

// NOLINTNEXTLINE(*-non-const-global-variables): the way in to every service; it is cleared with the root.
std::atomic<Entry*> instance = nullptr;

}  // namespace

// The first three members are filled in order from the constructor's arguments, so they must stay
// first and in that order. Members held as Ref are components that live on nodes of the scene,
// while the others are stored here by value or shared pointer. The optional ones can't be made
// with the struct, because they need something that exists only later in start-up.
struct Entry::Parts {
    platform::Services services;
    platform::Settings settings;
    std::string contentFolder;

    std::shared_ptr<Pack> builtIn;
    std::optional<MainLogger> logger;
    Ref<SentryLogger> sentryLogger;
    Ref<AssetBundleManagerQuillmoor> bundles;
    Ref<ResourceManager> resourceManager;
    Ref<LocalizationManager> locale;
    Ref<SoundManager> soundManager;
    Ref<VisualEffectManager> vfxManager;
    Ref<UIManager> uiManager;
    Ref<TooltipManager> tooltips;
    Ref<FacebookManager> fbManager;
    Ref<GooglePlayManager> gpManager;
    Ref<GameInitialLoader> loader;
    Ref<StartUpWatchdog> watchdog;
    Ref<TutorialManager> tutorial;
    ComicsManager comics;
    keeneye::Content content;
    keeneye::DynamicData dynamicData;
    ServerManager server;
    std::optional<QuestManager> questManager;
    ShopManager shopManager;
    Ref<AdsManager> adsManager;
    Ref<PushManager> pushManager;
    std::optional<keeneye::LocalPushManager> localPushManager;
    GameplayManager gameplayManager;

    std::optional<std::map<std::string, std::string>> afData;
    bool isGameLoaded = false;
    std::optional<Seconds> bgTimeStart;  ///< When the focus was lost during a match, in real time.

    std::mutex mutex;
    std::deque<Action> actions;  ///< Guarded by `mutex`.
};

Entry::Entry(const platform::Services& services, const platform::Settings& settings, std::string contentFolder)
    : _parts(std::make_unique<Parts>(services, settings, std::move(contentFolder))) {}

// A duplicate root that Awake() turned away is destroyed too, and it must not clear the pointer to
// the root that is in use.
Entry::~Entry() {
    if (instance == this) instance = nullptr;
}

Entry& Entry::Instance() {
    Entry* entry = instance;
    if (!entry) throw std::logic_error("There is no root object");
    return *entry;
}

// The pointer is set before the services are made, because the accessors used from here on go
// through Instance(). A second root destroys its whole node and creates nothing.
void Entry::Awake() {
    if (instance) return Root().Destroy();
    instance = this;

    Engine& engine = Engine::Current();
    // A 144 Hz display gives 60 frames per second, a 24 Hz one gives 30, and a rate between the
    // limits is used as it is.
    engine.TargetFrameRate = std::clamp(engine.Platform().window.RefreshRate(), kMinFrameRate, kMaxFrameRate);
    CreateServices();
    UI().ScaleLoadScreen();
    // The logger is built on the Sentry component, so it can't come before CreateServices(). Until
    // this line, Log() writes to the console instead.
    _parts->logger.emplace(*_parts->sentryLogger);
    InitFirebase();
    StartLoading();
}

// The order matters where one service is handed to another: the ads manager takes the mediation,
// and the loader takes the locale and effects managers, so those must exist first.
void Entry::CreateServices() {
    Parts& parts = *_parts;
    Node& root = Root();
    parts.builtIn = OpenBuiltIn(parts.contentFolder);
    parts.sentryLogger = root.Add<SentryLogger>("SentryLogger");
    parts.bundles = root.Add<AssetBundleManagerQuillmoor>("Bundles");
    parts.resourceManager = root.Add<ResourceManager>("Resources");
    parts.locale = root.Add<LocalizationManager>("Locale");
    parts.soundManager = root.Add<SoundManager>("Sound");
    parts.vfxManager = root.Add<VisualEffectManager>("VFX", Stretch());
    parts.uiManager = root.Add<UIManager>("UIManager", Stretch());
    parts.tooltips = root.Add<TooltipManager>("Tooltips", Stretch());
    parts.fbManager = root.Add<FacebookManager>("FB");
    parts.gpManager = root.Add<GooglePlayManager>("GP");
    // It stands by unused. Left active, it would report every return to the foreground a second time.
    parts.gpManager->SetActive(false);
    parts.tutorial = root.Add<TutorialManager>("Tutorial", Stretch());
    // A platform without ad mediation leaves this null, and a placeholder component takes its
    // place, so the ads manager gets a mediation to work with either way.
    platform::AdMediation* mediation = parts.services.adMediation;
    if (!mediation) mediation = &root.Add<PlaceholderAds>("PlaceholderAds", Stretch());
    parts.adsManager = root.Add<AdsManager>("Ads", {}, {}, *mediation);
    parts.pushManager = root.Add<PushManager>("Pushes");
    parts.watchdog = root.Add<StartUpWatchdog>("Watchdog");
    parts.loader = root.Add<GameInitialLoader>("Loader", {}, {}, *parts.locale, *parts.vfxManager);
    RegisterCatalog();
}

// The analytics reference is captured now, so the callback doesn't have to call Instance(), which
// throws when there is no root. A failed check is only logged and doesn't hold up start-up.
void Entry::InitFirebase() {
    // The answer may come on another thread.
    Services().cloud.CheckAndFixDependencies([&analytics = Services().analytics](int status) {
        if (status == platform::Cloud::kAvailable) {
            analytics.SetCollectionEnabled(true);
        } else {
            console::Error(Format("Could not resolve the cloud dependencies: {0}", status));
        }
    });
}

// These steps happen once per root, while ReInit() is repeated by every reload. The parsers are
// set up before the loader starts, ahead of the data it brings in.
void Entry::StartLoading() {
    Content().Profile.LeagueEnabled = false;
    Content().InitializeParsers();
    FB().Init();
    ReInit();
}

// The match is aborted and the loaded flag dropped before the loader starts, so IsGameLoaded()
// stays false until OnCompleteLoading() has run to its end. The callback ignores the time it is
// given, and starts the closing steps on the root itself rather than on the shared routine host.
void Entry::ReInit() {
    Entry& entry = Instance();
    Game().Abort();
    entry._parts->isGameLoaded = false;
    Loader().Load([&entry](Seconds) { entry.StartRoutine(entry.OnCompleteLoading()); });
}

void Entry::OnServerConnected(const ConnectResponse& /*response*/) {
    Loader().OnServerConnected();
}

// This is the last stage of a load, first or repeated. It waits once, for the localization;
// everything after that wait happens in a single step, with the loaded flag set after the main
// screen has been requested and the server sync started last.
Routine Entry::OnCompleteLoading() {
    console::Info("Entry OnCompleteLoading");
    FB().SendEvent("finishLoadingResources");
    Popups().HideAll();
    Sound().Init();
    Content().ParsePlayerSettings();
    Ads().Init();
    // On a reload, emplace() destroys the previous manager and builds a new one. A pointer
    // obtained from Quests() must therefore not be kept across a load; the same goes for
    // LocalPushManager().
    _parts->questManager.emplace().Init();
    _parts->localPushManager.emplace().Init();
    Pushes().Init([](const std::string& /*token*/) {});
    // The main screen is opened only after this wait, so it is built with the updated texts.
    co_await _parts->locale->UpdateLocalizationFromBackend();

    DynamicData().GoldOnTree = Content().Profile.GoldOnTree;
    UI().HideAllWindows();
    UI().GetWindow<UIMainScreenController>();
    Log(LogErrorType::Info, "Game was succesfully loaded");
    _parts->isGameLoaded = true;
    Server().StartServerSync();
}

void Entry::Update() {
    RunQueuedActions();
    float& promoLeft = _parts->content.Profile.PromoDuration;
    // The last step may pass zero: 0.01 s left minus a frame of 0.016 s leaves -0.006, and the
    // countdown then stops. Code that asks whether the promotion is running should test for more
    // than zero, not for equality.
    if (promoLeft > 0) promoLeft -= static_cast<float>(Time::Delta().count());
}

// Absence counts only during an active match, with the tutorial finished and no ad showing. If
// focus goes at 100 s and returns at 420 s, the 320 s away exceed the interval and the game
// reloads; a return at 380 s lets the match go on.
void Entry::OnApplicationFocus(bool focused) {
    // Taken out whatever follows: a match goes on unwatched, and a later one must not answer for this absence.
    const std::optional<Seconds> lostAt = std::exchange(_parts->bgTimeStart, std::nullopt);
    if (!Game().IsActive()) return;
    if (!Tutorial().IsTutorialFullComplete()) return;
    if (Ads().IsWatchingAds()) return;
    if (!focused) {
        // A second loss of focus without a return between keeps the earlier time, so the absence
        // is measured from its beginning.
        _parts->bgTimeStart = lostAt.value_or(Time::Real());
    } else if (lostAt && Time::Real() - *lostAt >= kReloadInterval - kTimeTolerance) {
        ReInit();
    }
}

// The lock covers only the insertion, so callers are held up briefly. It needs a root: Instance()
// throws without one.
void Entry::ExecuteInMainThread(Action action) {
    Parts& parts = *Instance()._parts;
    const std::scoped_lock lock(parts.mutex);
    parts.actions.push_back(std::move(action));
}

// Actions run in the order they were queued, until the queue is empty. One that is queued by a
// running action is therefore still handled in this pass.
void Entry::RunQueuedActions() {
    for (;;) {
        std::unique_lock lock(_parts->mutex);
        if (_parts->actions.empty()) return;
        const Action action = std::move(_parts->actions.front());
        _parts->actions.pop_front();
        // The mutex is released before the call, because an action may itself call
        // ExecuteInMainThread(), and locking a std::mutex twice on one thread is undefined
        // behaviour.
        lock.unlock();
        action();
    }
}

// Unlike the accessors, this doesn't throw without a root, so it can be used before start-up and
// after shutdown. The console fallback drops the type.
void Entry::Log(LogErrorType type, std::string_view message) {
    const Entry* entry = instance;
    if (entry && entry->_parts->logger) {
        entry->_parts->logger->Log(type, message);
    } else {
        console::Info(message);
    }
}

void Entry::TestDownloadFBAvatars() {
    constexpr int kMostIds = 101;
    const auto ids = BuiltIn().Load<TextAsset>("fb_ids");
    // A missing asset becomes an empty text, which has no lines, so nothing is opened.
    std::istringstream lines(ids ? ids->Text : "");
    std::string id;
    for (int opened = 0; opened < kMostIds && std::getline(lines, id); ++opened) {
        Services().device.OpenUrl(Settings().socialGraphUrl + id + "/picture?type=large");
    }
}

// Like the other accessors that dereference a Ref, this relies on CreateServices() having made the
// component. Instance() detects only a missing root, not a service that hasn't been created yet.
UIManager& Entry::UI() {
    return *Instance()._parts->uiManager;
}

ITooltipManager& Entry::Tooltips() {
    return *Instance()._parts->tooltips;
}

UIPopupManager& Entry::Popups() {
    return UI().PopupManager();
}

SoundManager& Entry::Sound() {
    return *Instance()._parts->soundManager;
}

IVFXManger& Entry::VFX() {
    return *Instance()._parts->vfxManager;
}

IResourceManager& Entry::Resources() {
    return *Instance()._parts->resourceManager;
}

ILocalizationManager& Entry::Locale() {
    return *Instance()._parts->locale;
}

AssetBundleManagerQuillmoor& Entry::Bundles() {
    return *Instance()._parts->bundles;
}

FacebookManager& Entry::FB() {
    return *Instance()._parts->fbManager;
}

GooglePlayManager& Entry::GP() {
    return *Instance()._parts->gpManager;
}

ServerManager& Entry::Server() {
    return Instance()._parts->server;
}

DynamicData& Entry::DynamicData() {
    return Instance()._parts->dynamicData;
}

Content& Entry::Content() {
    return Instance()._parts->content;
}

TutorialManager& Entry::Tutorial() {
    return *Instance()._parts->tutorial;
}

ComicsManager& Entry::Comics() {
    return Instance()._parts->comics;
}

GameInitialLoader& Entry::Loader() {
    return *Instance()._parts->loader;
}

StartUpWatchdog& Entry::Watchdog() {
    return *Instance()._parts->watchdog;
}

GameplayManager& Entry::Game() {
    return Instance()._parts->gameplayManager;
}

IAdsManager& Entry::Ads() {
    return *Instance()._parts->adsManager;
}

PushManager& Entry::Pushes() {
    return *Instance()._parts->pushManager;
}

// Null until OnCompleteLoading() first creates the manager, so callers must check.
LocalPushManager* Entry::LocalPushManager() {
    auto& reminders = Instance()._parts->localPushManager;
    return reminders ? &*reminders : nullptr;
}

IShopManager& Entry::Shop() {
    return Instance()._parts->shopManager;
}

QuestManager* Entry::Quests() {
    std::optional<QuestManager>& quests = Instance()._parts->questManager;
    return quests ? &*quests : nullptr;
}

const MainConfig* Entry::Config() {
    // The logger asks even while the services are being made.
    const Ref<GameInitialLoader>& loader = Instance()._parts->loader;
    // The loader clears its configuration at the start of each load, so this can turn null again,
    // and the pointer must not be kept from one frame to a later one.
    return loader && loader->Config ? &*loader->Config : nullptr;
}

Pack& Entry::BuiltIn() {
    return *Instance()._parts->builtIn;
}

const platform::Services& Entry::Services() {
    return Instance()._parts->services;
}

const platform::Settings& Entry::Settings() {
    return Instance()._parts->settings;
}

// This comes from the engine rather than from the root, so it works without an Entry.
platform::Preferences& Entry::Preferences() {
    return Engine::Current().Platform().preferences;
}

std::optional<std::map<std::string, std::string>>& Entry::AFData() {
    return Instance()._parts->afData;
}

bool Entry::IsGameLoaded() {
    return Instance()._parts->isGameLoaded;
}

}  // namespace keeneye
