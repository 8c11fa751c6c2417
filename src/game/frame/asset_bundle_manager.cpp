/*
 * Decides which content packs the game loads and when, and leaves the fetching to the base class.
 * Initialize sets the address parts, waits for the manifest, loads the main packs and then fills
 * the resource registry. PreloadLevel and UnloadLevel work from the packs that a level's pictures
 * name in that registry, so they need it filled first.
 */
#include "game/frame/asset_bundle_manager.h"

#include "engine/core/console.h"
#include "game/data/level_data.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/main_config.h"
#include "game/frame/resource_manager.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

/// The packs of the level's pictures. `purpose` is the verb for the log line about a picture that is unknown.
std::vector<std::string> BundlesOf(const LevelStaticData& level, const char* purpose) {
    // A pack appears once for each picture in it. The repeats cost little, as a loaded pack is not
    // fetched again.
    std::vector<std::string> names;
    Extensions::ForEachPicture(level, [&](const PictureStaticData& picture) {
        const auto entry = Entry::Resources().GetBaseResource<BaseResourceData>(picture.ResourceID);
        if (!entry) {
            // An unknown picture is logged and passed over, so the level's other packs are still
            // handled.
            Entry::LogFormat(LogErrorType::CriticalError,
                             "Can't {0} bundle from base resource {1}. Base resource with {1} id doesn't exist",
                             purpose, picture.ResourceID);
        } else if (!entry->Bundle.empty()) {
            names.push_back(entry->Bundle);
        }
    });
    return names;
}

}  // namespace

void AssetBundleManagerQuillmoor::Initialize(const std::string& /*countryCode*/) {
    if (!Entry::Config()) throw std::logic_error("The packs' address is not known before the configuration is");
    _applicationVersion = Entry::Settings().applicationVersion;
    _currentPlatform = "android";
    _bundleURL = Entry::Config()->AndroidProductionBundleURL;
    // Runs after the fields above are set, because PrepareManager builds its address and its pack
    // name from them.
    AsyncUtil::Execute(PrepareManager(), Guarded([this] { LoadInitialBundles([] { Entry::Resources().Init(); }); }));
}

void AssetBundleManagerQuillmoor::LoadInitialBundles(Action onLoaded) {
    console::Info("Start loading initial bundles");
    if (Initialized) {
        AsyncUtil::Execute(LoadBundles(), std::move(onLoaded));
    } else {
        // Too early, so the call books itself again. PrepareManager sets Initialized before it
        // runs the list, and the second call then takes the other branch.
        OnManagerReady.emplace_back([this, onLoaded] { LoadInitialBundles(onLoaded); });
    }
}

void AssetBundleManagerQuillmoor::PreloadLevel(const LevelStaticData& level,
                                               std::function<void(const BundleNames&)> onAllBundlesPreloaded,
                                               BundleCallback onBudnlePreloaded) {
    const BundleNames names = BundlesOf(level, "preload");
    const Action report = [names, onAllBundlesPreloaded] {
        if (onAllBundlesPreloaded) onAllBundlesPreloaded(names);
    };
    // The first pass tries each pack once and reports it by name. The second repeats what failed,
    // without that callback, so a late pack shows up only in the final report.
    AsyncUtil::Execute(LoadBundlesOrdered(names, std::move(onBudnlePreloaded)),
                       Guarded([this, names, report] { AsyncUtil::Execute(TryReloadBundles(names), report); }));
}

void AssetBundleManagerQuillmoor::UnloadLevel(const LevelStaticData& level) {
    // Clears the cached copy as well, so the next preload has to download the pack again.
    for (const std::string& name : BundlesOf(level, "unload")) UnloadBundle(name, true);
}

Routine AssetBundleManagerQuillmoor::LoadBundles() {
    console::Info("LoadBindles");
    // The list is passed by value, so the routine has its own copy for as long as it runs.
    co_await LoadBundlesOrdered(MainBundles());
    co_await TryReloadBundles(MainBundles());
    console::Info("all main bundles were loaded");
}

}  // namespace keeneye
