#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/log_error_type.h"

namespace keeneye {

enum class ServerURL : int { Production = 0, Test = 1 };

struct BundleGroup {
    std::string GroupName;
    bool EnabledInBuild = false;
    std::vector<std::string> Bundles;
};

struct AssetBundleDownloadingOrder {
    std::vector<BundleGroup> BundlesForDownloadMain;
    std::vector<BundleGroup> BundlesForDownloadBackground;
    std::vector<BundleGroup> DungeonEvents;
};

/// The remote configuration that every load begins with. The fields are named as in the file.
struct MainConfig {
    /// Nothing for a text that is not a configuration.
    static std::optional<MainConfig> Parse(std::string_view text);

    /// The game server that `ServerType` chooses; empty for an unknown type.
    std::string GetServerUrl() const;

    ServerURL ServerType = ServerURL::Production;
    std::string AndroidProductionServerURL, AndroidTestServerURL;
    std::string IOsProductionServerURL, IOsTestServerURL;
    std::string AndroidProductionBundleURL, AndroidTestBundleURL;
    std::string IOsProductionBundleURL, IOsTestBundleURL;
    AssetBundleDownloadingOrder BundlesDownloadingOrder;
    bool isServerWorksInProgress = false;
    /// Bits of `LogErrorType`.
    int LoggingType = static_cast<int>(LogErrorType::CriticalError);
    bool EnableErrorPopups = false;
    bool EnableAllOutfits = false;
};

/// The copy of the configuration that a build may carry among its built-in resources, for tools.
struct MainConfigAsset {
    static constexpr std::string_view FILE_NAME = "MainConfig";
    static constexpr std::string_view SAVE_FILE_NAME = "main_config.json";

    static std::optional<MainConfig> Data();
};

}  // namespace keeneye
