/*
 * Fills a manifest from a JSON asset of a pack, and throws when "packs" is absent rather than
 * yield an empty map.
 */
#include "game/frame/asset_bundle_manifest.h"

#include "engine/assets/json_asset.h"

namespace keeneye {

static void FromJson(const Json& source, AssetBundleManifest& out) {
    if (!json::Find(source, "packs")) throw json::Error("packs: missing");
    json::Read(source, "packs", out.Packs);
}

bool ReadAsset(Pack& pack, const std::string& name, AssetBundleManifest& out) {
    return ReadJsonAsset(pack, name, out);
}

}  // namespace keeneye
