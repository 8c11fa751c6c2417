/*
 * Fills the configuration structs from JSON and answers which server to use. Parse starts the
 * chain: the overload for MainConfig reads the downloading order, which reads its groups through
 * the overload for BundleGroup. The built-in copy goes through the same Parse.
 */
#include "game/frame/main_config.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "game/frame/entry.h"

namespace keeneye {

void FromJson(const Json& value, BundleGroup& group) {
    json::Read(value, "GroupName", group.GroupName);
    json::Read(value, "EnabledInBuild", group.EnabledInBuild);
    json::Read(value, "Bundles", group.Bundles);
}

void FromJson(const Json& value, AssetBundleDownloadingOrder& order) {
    json::Read(value, "BundlesForDownloadMain", order.BundlesForDownloadMain);
    json::Read(value, "BundlesForDownloadBackground", order.BundlesForDownloadBackground);
    json::Read(value, "DungeonEvents", order.DungeonEvents);
}

void FromJson(const Json& value, MainConfig& config) {
    json::Read(value, "ServerType", config.ServerType);
    json::Read(value, "AndroidProductionServerURL", config.AndroidProductionServerURL);
    json::Read(value, "AndroidTestServerURL", config.AndroidTestServerURL);
    json::Read(value, "IOsProductionServerURL", config.IOsProductionServerURL);
    json::Read(value, "IOsTestServerURL", config.IOsTestServerURL);
    json::Read(value, "AndroidProductionBundleURL", config.AndroidProductionBundleURL);
    json::Read(value, "AndroidTestBundleURL", config.AndroidTestBundleURL);
    json::Read(value, "IOsProductionBundleURL", config.IOsProductionBundleURL);
    json::Read(value, "IOsTestBundleURL", config.IOsTestBundleURL);
    json::Read(value, "BundlesDownloadingOrder", config.BundlesDownloadingOrder);
    json::Read(value, "isServerWorksInProgress", config.isServerWorksInProgress);
    json::Read(value, "LoggingType", config.LoggingType);
    json::Read(value, "EnableErrorPopups", config.EnableErrorPopups);
    json::Read(value, "EnableAllOutfits", config.EnableAllOutfits);
}

std::optional<MainConfig> MainConfig::Parse(std::string_view text) {
    // Covers the filling of the fields as well as the parsing, so a json::Error from either gives
    // nothing rather than a half-filled configuration.
    try {
        return json::As<MainConfig>(json::Parse(text));
    } catch (const json::Error&) {
        return std::nullopt;
    }
}

std::optional<MainConfig> MainConfigAsset::Data() {
    const auto file = Entry::BuiltIn().Load<TextAsset>(std::string(FILE_NAME));
    // A missing file and an unreadable one look the same to the caller: both give nothing.
    return file ? MainConfig::Parse(file->Text) : std::nullopt;
}

std::string MainConfig::GetServerUrl() const {
    switch (ServerType) {
        case ServerURL::Production: return AndroidProductionServerURL;
        case ServerURL::Test: return AndroidTestServerURL;
    }
    // Reached when ServerType holds a number outside the enumeration, such as 2, which an enum
    // with a fixed underlying type can do.
    return {};
}

}  // namespace keeneye
