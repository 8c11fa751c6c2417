#pragma once

#include "game/frame/asset_bundle_manager_base.h"

namespace keeneye {

struct LevelStaticData;

/// The game's pack manager: the main packs at start-up, and then the pictures of each level as it comes near.
class AssetBundleManagerQuillmoor final : public AssetBundleManagerBase {
public:
    /// Fetches the manifest and the main packs, and then fills the resource registry from them.
    void Initialize(const std::string& countryCode) override;
    void LoadInitialBundles(Action onLoaded = nullptr) override;

    /// Loads the packs of the level's pictures, trying until they are all there.
    void PreloadLevel(const LevelStaticData& level,
                      std::function<void(const BundleNames&)> onAllBundlesPreloaded = nullptr,
                      BundleCallback onBudnlePreloaded = nullptr);
    /// Unloads them, and clears their cached copies.
    void UnloadLevel(const LevelStaticData& level);

private:
    Routine LoadBundles();
};

}  // namespace keeneye
