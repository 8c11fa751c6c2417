#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/pack.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace keeneye {

namespace platform {
struct HttpResponse;
}
struct AssetBundleManifest;

/// Fetches content packs ("bundles"), checks them against their manifest, keeps them in the cache and hands out their
/// assets. Its routines run on the shared routine host, so a reload of the game stops them.
class AssetBundleManagerBase : public Component {
public:
    using BundleNames = std::vector<std::string>;
    using BundleCallback = std::function<void(const std::string& name)>;

    /// True once the manifest is known.
    bool Initialized = false;
    /// Run once, in order, at that moment.
    std::vector<Action> OnManagerReady;

    AssetBundleManagerBase();

    virtual void Initialize(const std::string& countryCode) = 0;
    virtual void LoadInitialBundles(Action onLoaded = nullptr) = 0;

    /// The packs that start-up waits for, as the first configuration named them.
    const BundleNames& MainBundles();
    /// Of the main packs together, from 0 to 1.
    float LoadProgress();
    /// 1 for a loaded pack and for no other; 0 for one that was never asked for.
    float GetLoadingProgressForBundle(const std::string& name) const;

    /// Null when the pack is not loaded or lacks the asset.
    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& bundleName, const std::string& assetName) {
        return std::static_pointer_cast<const T>(GetAsset(AssetType::Of<T>(), bundleName, assetName));
    }
    std::shared_ptr<const void> GetAsset(AssetType type, const std::string& bundleName, const std::string& assetName);

    void UnloadBundle(const std::string& bundleName, bool removeCache);
    /// Frees no more than `budget` of the assets that nothing refers to; see `Pack::UnloadUnused`.
    bool UnloadUnusedAssets(int& budget);

    /// Loads one pack after another, trying each once. Before the manifest is known, it only books that for later.
    Routine LoadBundlesOrdered(BundleNames bundles, BundleCallback onBundleLoaded = nullptr);
    /// Goes on until each of these packs that has been asked for is loaded.
    Routine TryReloadBundles(BundleNames bundlesToReload);

    static bool HasError(const platform::HttpResponse& request);

protected:
    /// Fetches the manifest, for as long as that takes, and clears the cached packs that it has outdated.
    Routine PrepareManager();

    std::string _bundleURL;
    /// Also the name of the pack that holds the manifest.
    std::string _currentPlatform;
    std::string _applicationVersion;

private:
    /// The manifest's own pack is the one without a version hash.
    using Hash = std::optional<std::string>;

    void OnApplicationQuit() override;

    Routine LoadBundleWrapper(std::string bundleName, Hash hash);
    Routine LoadBundle(std::string bundleName, Hash hash);
    void CacheBundle(const std::string& name, std::shared_ptr<Pack> pack);
    static void RemoveUnusedBundles(const AssetBundleManifest& newManifest, const AssetBundleManifest& oldManifest);

    std::unordered_map<std::string, std::shared_ptr<Pack>> _bundles;
    std::unordered_map<std::string, float> _progress;
    std::unordered_map<std::string, RoutineHandle> _loadRoutines;
    std::shared_ptr<const AssetBundleManifest> _manifest;
    std::optional<BundleNames> _mainBundles;
};

}  // namespace keeneye
