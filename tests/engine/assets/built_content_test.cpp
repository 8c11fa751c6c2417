/*
 * Opens the packs that a content build has produced and checks them from end to end. The manifest
 * in the android pack lists packs with their hashes; for each, the file's bytes are hashed, its
 * name compared and its entries loaded through the engine. The resources pack is loaded
 * separately, ahead of that list.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/json.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

using BuiltContent = EngineFixture;

// The name is relative to packs, so "../resources.pack" reaches the folder above. A file that
// cannot be read yields an empty string.
std::string PackFile(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(ContentFolder() + "/packs/" + name).rdbuf();
    return std::move(bytes).str();
}

void ExpectEveryAssetLoads(Pack& pack) {
    const std::map<std::string, AssetType> types{
        {".webp", AssetType::Of<Sprite>()},       {".atlas", AssetType::Of<SpriteAtlas>()},
        {".template", AssetType::Of<Template>()}, {".skeleton", AssetType::Of<SkeletonData>()},
        {".material", AssetType::Of<Material>()}, {".ogg", AssetType::Of<AudioClip>()}};
    for (const auto& [entry, bytes] : pack.Entries()) {
        std::filesystem::path name(entry);
        const auto type = types.find(name.extension());
        // Entries of other extensions are passed over. Load wants the name without its extension,
        // so "coin.webp" is asked for as the sprite "coin".
        if (type != types.end()) EXPECT_TRUE(pack.Load(type->second, name.replace_extension())) << entry;
    }
}

TEST_F(BuiltContent, EveryPackMatchesTheManifestAndEveryAssetLoads) {
    ExpectEveryAssetLoads(*Pack::Open(PackFile("../resources.pack")));
    const auto manifest = Pack::Open(PackFile("android"))->Require<Json>("assetbundlemanifest");
    // Without this an empty list would pass with nothing checked.
    ASSERT_FALSE(manifest->at("packs").empty());
    json::ForEachMember(*manifest, "packs", [](const std::string& name, const Json& hash) {
        const std::string file = PackFile(name);
        EXPECT_EQ(VersionHash(file), hash.get<std::string>()) << name;
        const auto pack = Pack::Open(file);
        EXPECT_EQ(pack->Name(), name);
        ExpectEveryAssetLoads(*pack);
    });
}

}  // namespace
}  // namespace keeneye
