#pragma once

#include <map>
#include <string>

namespace keeneye {

class Pack;

/// The version hash of every pack, by name.
struct AssetBundleManifest {
    std::map<std::string, std::string> Packs;
};

bool ReadAsset(Pack& pack, const std::string& name, AssetBundleManifest& out);

}  // namespace keeneye
