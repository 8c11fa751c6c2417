/*
 * Finds the asset behind a registry entry, among the built-in resources or in a content pack.
 * GetResource passes the kind and class it wants to Load, which checks the kind, lets Find look
 * the asset up and returns it untyped for GetResource to cast. That cast is unchecked, so the
 * comparison in Load is what keeps it right.
 */
#include "game/frame/resource_data.h"

#include <array>

#include "engine/core/format.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"

namespace keeneye {
namespace {

constexpr std::array kTypeNames{"Template", "Sprite",           "Text",           "Sound",
                                "Material", "ResourceDatabase", "ComicsDatabase", "TutorialDatabase"};

// An entry's type comes from data and may be a number outside the enumeration; a negative one
// turns into a huge index and fails too.
bool IsKnown(ResourceType type) {
    return static_cast<std::size_t>(type) < kTypeNames.size();
}

std::string NameOf(ResourceType type) {
    return IsKnown(type) ? kTypeNames[static_cast<std::size_t>(type)] : std::to_string(static_cast<int>(type));
}

std::string LastSegment(const std::string& path, const char* separators) {
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of(separators) + 1);
}

std::string ReplaceAll(std::string text, const std::string& piece, const std::string& replacement) {
    if (piece.empty()) return text;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + replacement.size())) {
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

std::shared_ptr<const void> Find(const BaseResourceData& entry, AssetType type) {
    const bool builtIn = entry.Bundle.empty();
    const std::string name = LastSegment(entry.Path, entry.Type == ResourceType::Template ? "\\/" : "\\");
    if (entry.Type == ResourceType::Sprite && !entry.AtlasName.empty()) {
        // The built-in atlas lies beside the sprite: path "Icons\Star" with atlas "Sheet" loads
        // "Icons\Sheet" and takes "Star" from it.
        return FindSprite(builtIn ? Entry::BuiltIn().Load<SpriteAtlas>(ReplaceAll(entry.Path, name, entry.AtlasName))
                                  : Entry::Bundles().GetAsset<SpriteAtlas>(entry.Bundle, entry.AtlasName),
                          name);
    }
    return builtIn ? Entry::BuiltIn().Load(type, entry.Path) : Entry::Bundles().GetAsset(type, entry.Bundle, name);
}

template <class Data>
Data WithoutAtlas(Data entry) {
    entry.AtlasName.clear();
    return entry;
}

}  // namespace

std::shared_ptr<const void> BaseResourceData::Load(ResourceType wanted, AssetType type) const {
    // An unknown type number does not throw: it skips to the warning and gives null.
    if (IsKnown(Type)) {
        if (Type != wanted) {
            throw AssetError(Format("The resource {0} is a {1}, not a {2}", Id, NameOf(Type), NameOf(wanted)));
        }
        if (auto asset = Find(*this, type)) return asset;
    }
    Entry::LogFormat(LogErrorType::Warning, "Can't found resource with type {0}, name {1}, bundle {2}, atlas {3}",
                     NameOf(Type), Id, Bundle, AtlasName);
    return nullptr;
}

SoundResourceData SoundResourceData::Copy() const {
    return WithoutAtlas(*this);
}

VisualEffectResourceData VisualEffectResourceData::Copy() const {
    return WithoutAtlas(*this);
}

}  // namespace keeneye
