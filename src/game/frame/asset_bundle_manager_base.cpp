/*
 * Downloads packs, checks them, caches them and serves their assets. PrepareManager first fetches
 * the platform's pack, which holds the manifest, and then runs the callbacks that were waiting for
 * it. From there a request passes from LoadBundlesOrdered through LoadBundleWrapper, which joins a
 * running download, to LoadBundle, which tries the cache before the network. Three maps by pack
 * name carry the state: an entry in _progress means asked for, one in _bundles means loaded, and
 * _loadRoutines holds the downloads.
 */
#include "game/frame/asset_bundle_manager_base.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/engine.h"
#include "engine/routine/web_request.h"
#include "game/frame/asset_bundle_manifest.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/main_config.h"
#include "game/frame/start_up_watchdog.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace keeneye {

namespace {

constexpr const char* kManifestAsset = "assetbundlemanifest";
// Only a size to reserve; more packs than this still work.
constexpr std::size_t kExpectedPacks = 100;
constexpr Seconds kRetryPause = 1s;
/// A progress of 1 means loaded, which a pack is not until it has been checked.
constexpr float kAlmostLoaded = 0.99f;

platform::PackCache& Cache() {
    return Engine::Current().Platform().packCache;
}

/// Names come from servers and become part of an address, so they must not be able to lead anywhere else.
bool IsPlainName(std::string_view name) {
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can have.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // The empty test comes first, as front() needs a character. "girl_12.v2" passes; "../x" fails
    // for its leading dot and for its slash.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

void CheckVersion(const std::string& file, const std::string& hash) {
    if (VersionHash(file) != hash) throw AssetError("the file does not match its version hash");
}

/// Throws `AssetError` unless the file is a whole pack of that version or, without a version, holds a manifest.
std::shared_ptr<Pack> OpenChecked(const std::string& file, const std::optional<std::string>& hash) {
    if (hash) CheckVersion(file, *hash);
    std::shared_ptr<Pack> pack = Pack::Open(file);
    if (!hash) pack->Require<AssetBundleManifest>(kManifestAsset);
    return pack;
}

/// Null when there is no such copy, or a damaged one.
std::shared_ptr<Pack> OpenCached(const std::string& name, const std::string& hash) {
    const std::optional<std::string> file = Cache().Read(name, hash);
    try {
        if (!file) return nullptr;
        // The hash is worked out again from the contents, since a file stored under the right
        // version may still have been damaged on disk.
        CheckVersion(*file, hash);
        // The main packs are large, and little of them is needed at a time.
        const std::optional<std::string> path = Cache().PathOf(name, hash);
        // Without a path on disk the pack is opened from the contents already read.
        return path ? Pack::OpenOnDisk(*path) : Pack::Open(*file);
    } catch (const AssetError& error) {
        console::Warning("The cached copy of " + name + " is damaged: " + error.what());
        return nullptr;
    }
}

// The manifest's pack has no hash known in advance, so this takes the first cached version that
// opens. Null, as on a first start, means there is nothing to compare with.
std::shared_ptr<const AssetBundleManifest> CachedManifest(const std::string& name) {
    for (const std::string& version : Cache().Versions(name)) {
        if (const auto pack = OpenCached(name, version)) return pack->Load<AssetBundleManifest>(kManifestAsset);
    }
    return nullptr;
}

void ReportFailure(const std::string& name, const std::string& reason) {
    Entry::Log(LogErrorType::BunleNetworkError, "An error was occured: " + reason);
    console::Error("An error was occured: " + reason + " " + name);
}

/// Checks a finished download and puts it into the cache. Null when it is no good.
std::shared_ptr<Pack> Keep(const std::string& name, const std::optional<std::string>& hash, const std::string& file) {
    std::shared_ptr<Pack> pack;
    try {
        pack = OpenChecked(file, hash);
    } catch (const AssetError& error) {
        console::Info("ups");
        ReportFailure(name, error.what());
        return nullptr;
    }
    // Done only after the new file has passed its check, so a bad download never costs the copy
    // already there. It also leaves one version of a pack in the cache.
    Cache().Clear(name);
    // Without a given hash the file's own serves as the version, so OpenCached can check the
    // manifest's pack like any other.
    const std::string version = hash ? *hash : VersionHash(file);
    if (!Cache().Write(name, version, file)) console::Warning("Can't keep a copy of " + name);
    // Opened again from the cache so that a pack on disk can replace the one held in memory. If
    // the copy could not be kept or read, the one in memory serves.
    const std::shared_ptr<Pack> cached = OpenCached(name, version);
    return cached ? cached : pack;
}

}  // namespace

AssetBundleManagerBase::AssetBundleManagerBase() {
    _bundles.reserve(kExpectedPacks);
    _progress.reserve(kExpectedPacks);
    _loadRoutines.reserve(kExpectedPacks);
}

const AssetBundleManagerBase::BundleNames& AssetBundleManagerBase::MainBundles() {
    if (_mainBundles) return *_mainBundles;
    // Checked before the list is created, or an empty list would be remembered for good.
    if (!Entry::Config()) throw std::logic_error("The main packs are not known before the configuration is");
    BundleNames& names = _mainBundles.emplace();
    for (const BundleGroup& group : Entry::Config()->BundlesDownloadingOrder.BundlesForDownloadMain) {
        if (!group.EnabledInBuild) continue;
        for (const std::string& name : group.Bundles) {
            // Repeats are dropped and the first place counts: the groups [a, b] and [b, c] give a,
            // b, c. A repeat would also count twice in LoadProgress.
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

float AssetBundleManagerBase::LoadProgress() {
    const BundleNames& names = MainBundles();
    // Avoids a division by zero. With no main packs the manifest is all there is to wait for.
    if (names.empty()) return Initialized ? 1 : 0;
    float sum = 0;
    for (const std::string& name : names) sum += GetLoadingProgressForBundle(name);
    // With four packs, two loaded, one at 0.5 and one not begun, this gives 2.5 / 4 = 0.625.
    return sum / static_cast<float>(names.size());
}

float AssetBundleManagerBase::GetLoadingProgressForBundle(const std::string& name) const {
    const auto found = _progress.find(name);
    return found == _progress.end() ? 0 : found->second;
}

std::shared_ptr<const void> AssetBundleManagerBase::GetAsset(AssetType type, const std::string& bundleName,
                                                             const std::string& assetName) {
    const auto found = _bundles.find(bundleName);
    if (found == _bundles.end()) {
        Entry::Log(LogErrorType::Debug, "Bundle " + bundleName + " wasn't loaded!");
    } else if (auto asset = found->second->Load(type, assetName)) {
        return asset;
    }
    Entry::Log(LogErrorType::Debug, "There is no asset " + assetName + " in bundle " + bundleName);
    return nullptr;
}

void AssetBundleManagerBase::UnloadBundle(const std::string& bundleName, bool removeCache) {
    // The download is stopped first, or it could put the pack back afterwards. Erasing the
    // progress below also takes the pack off the list that TryReloadBundles works through.
    if (auto record = _loadRoutines.extract(bundleName)) record.mapped().Stop();
    _progress.erase(bundleName);
    _bundles.erase(bundleName);
    if (!removeCache) return;
    console::Info("Cache was cleanded for " + bundleName);
    Cache().Clear(bundleName);
}

bool AssetBundleManagerBase::UnloadUnusedAssets(int& budget) {
    bool done = true;
    // The call stands before `&& done` so that each pack is still visited after one has reported
    // false. They all draw on the same budget.
    for (const auto& [name, pack] : _bundles) done = pack->UnloadUnused(budget) && done;
    return done;
}

Routine AssetBundleManagerBase::LoadBundlesOrdered(BundleNames bundles, BundleCallback onBundleLoaded) {
    if (!_manifest) {
        // The lambda copies the list and the callback, because this routine and its parameters are
        // gone by the time it runs.
        OnManagerReady.emplace_back([=, this] { AsyncUtil::Execute(LoadBundlesOrdered(bundles, onBundleLoaded)); });
        co_return;
    }
    // An own reference keeps the manifest alive through the waits below, even if OnApplicationQuit
    // drops the member.
    const std::shared_ptr<const AssetBundleManifest> manifest = _manifest;
    for (const std::string& name : bundles) {
        const auto listed = manifest->Packs.find(name);
        // A refused pack never reaches LoadBundle and so gets no progress entry, which keeps
        // TryReloadBundles from retrying it for ever.
        if (listed == manifest->Packs.end() || !IsPlainName(name)) {
            ReportFailure(name, "the content server has no such pack");
        } else {
            co_await LoadBundleWrapper(name, listed->second);
        }
        if (!_bundles.contains(name)) {
            Entry::Log(LogErrorType::CriticalError, "Bundle with name: " + name + " wasn't loaded.");
        } else if (onBundleLoaded) {
            onBundleLoaded(name);
        }
    }
}

Routine AssetBundleManagerBase::TryReloadBundles(BundleNames bundlesToReload) {
    const auto unfinished = [&] {
        BundleNames names = bundlesToReload;
        // Say A is loaded, B failed and C is not in the manifest: A is dropped as loaded, C as
        // never asked for, and only B is tried again.
        std::erase_if(names, [&](const auto& name) { return !_progress.contains(name) || _bundles.contains(name); });
        return names;
    };
    while (!unfinished().empty()) {
        co_await LoadBundlesOrdered(unfinished());
        if (!unfinished().empty()) co_await WaitRealtime(kRetryPause);
    }
}

bool AssetBundleManagerBase::HasError(const HttpResponse& request) {
    return request.Failed();
}

Routine AssetBundleManagerBase::PrepareManager() {
    console::Info("Prepare bundles");
    if (Initialized) co_return;

    // Has to be read before the download, because Keep clears the older copies of this pack when
    // it stores the new one.
    const std::shared_ptr<const AssetBundleManifest> oldManifest = CachedManifest(_currentPlatform);
    co_await LoadBundleWrapper(_currentPlatform, std::nullopt);
    // Has no limit of attempts, since no other pack can be loaded without the manifest.
    while (!_bundles.contains(_currentPlatform)) {
        co_await WaitRealtime(kRetryPause);
        co_await LoadBundleWrapper(_currentPlatform, std::nullopt);
    }
    _manifest = GetAsset<AssetBundleManifest>(_currentPlatform, kManifestAsset);
    if (oldManifest && !Initialized) RemoveUnusedBundles(*_manifest, *oldManifest);

    // Set first, or a callback that finds the manager unready would book itself again and be lost.
    Initialized = true;
    // The exchange empties the list before the first call, so each callback runs once and may book
    // new ones without disturbing this loop.
    for (const Action& callback : std::exchange(OnManagerReady, {})) callback();
}

void AssetBundleManagerBase::OnApplicationQuit() {
    _manifest = nullptr;
    // The routines are stopped before the maps are cleared, since they write to them.
    for (auto& [name, routine] : _loadRoutines) routine.Stop();
    _loadRoutines.clear();
    _progress.clear();
    _bundles.clear();
}

// A pack has one download at a time: whoever asks for it meanwhile waits for that one.
Routine AssetBundleManagerBase::LoadBundleWrapper(std::string bundleName, Hash hash) {
    if (_bundles.contains(bundleName)) co_return;
    // A copy of the handle, so the wait below does not depend on the map entry, which UnloadBundle
    // may remove meanwhile.
    RoutineHandle download = _loadRoutines[bundleName];
    if (!download.IsRunning()) {
        download = AsyncUtil::Execute(LoadBundle(bundleName, std::move(hash)));
        _loadRoutines[bundleName] = download;
    }
    co_await WaitUntil([&] { return !download.IsRunning(); });
}

Routine AssetBundleManagerBase::LoadBundle(std::string bundleName, Hash hash) {
    if (bundleName.find("girl_") != std::string::npos) console::Info("now");
    // Marks the pack as asked for before anything can fail; TryReloadBundles relies on that mark.
    // An earlier progress is kept.
    _progress.try_emplace(bundleName, 0.f);
    // Without a hash the cache is passed by, so the manifest is fetched anew.
    if (auto pack = hash ? OpenCached(bundleName, *hash) : nullptr) {
        CacheBundle(bundleName, std::move(pack));
        co_return;
    }

    // No separator is added after _bundleURL, so it must bring its own. With "base/", "android"
    // and "1.2", the pack "girl_1" is at "base/android-1.2/girl_1".
    WebRequest request({.url = _bundleURL + _currentPlatform + "-" + _applicationVersion + "/" + bundleName,
                        .maxAnswerBytes = Pack::kMaxBytes});
    while (!request.IsOver()) {
        _progress[bundleName] = std::min(request.Progress(), kAlmostLoaded);
        co_await Entry::Watchdog().WaitForNetwork();
        co_await NextFrame();
    }
    const HttpResponse answer = request.TakeResponse();
    if (HasError(answer)) {
        // The progress entry stays while _bundles has none, and that is how the retry recognises a
        // failed pack.
        ReportFailure(bundleName, answer.error);
    } else if (auto pack = Keep(bundleName, hash, answer.body)) {
        CacheBundle(bundleName, std::move(pack));
    }
}

void AssetBundleManagerBase::CacheBundle(const std::string& name, std::shared_ptr<Pack> pack) {
    if (_bundles.contains(pack->Name())) {
        Entry::Log(LogErrorType::Info, "Trying to cache already downloaded bundle. Aborted: " + pack->Name());
        return;
    }
    _progress[name] = 1;
    _bundles[name] = std::move(pack);
}

// Packs that are gone and packs whose hash has changed lose their cached copies. From {a:1, b:2,
// c:3} to {a:1, b:5, d:4}, c and b are cleared, a stays, and d has no old copy to clear.
void AssetBundleManagerBase::RemoveUnusedBundles(const AssetBundleManifest& newManifest,
                                                 const AssetBundleManifest& oldManifest) {
    BundleNames stale, changed;
    for (const auto& [name, hash] : oldManifest.Packs) {
        const auto current = newManifest.Packs.find(name);
        if (current == newManifest.Packs.end()) {
            stale.push_back(name);
        } else if (current->second != hash) {
            changed.push_back(name);
        }
    }
    stale.insert(stale.end(), changed.begin(), changed.end());
    for (const std::string& name : stale) {
        Entry::Log(LogErrorType::Debug, name + " was cleaned");
        Cache().Clear(name);
    }
}

}  // namespace keeneye
