#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace keeneye {

class Template;
struct ComicsDatabase;
struct ResourceDatabase;
struct TutorialDatabase;

enum class ResourceType { Template, Sprite, Text, Sound, Material, ResourceDatabase, ComicsDatabase, TutorialDatabase };

// The class that each kind of resource loads as. It needs a `ReadAsset` (engine/assets/pack.h), and nothing else.
constexpr ResourceType ResourceTypeOf(const Template*) {
    return ResourceType::Template;
}
constexpr ResourceType ResourceTypeOf(const Sprite*) {
    return ResourceType::Sprite;
}
constexpr ResourceType ResourceTypeOf(const TextAsset*) {
    return ResourceType::Text;
}
constexpr ResourceType ResourceTypeOf(const AudioClip*) {
    return ResourceType::Sound;
}
constexpr ResourceType ResourceTypeOf(const Material*) {
    return ResourceType::Material;
}
constexpr ResourceType ResourceTypeOf(const ResourceDatabase*) {
    return ResourceType::ResourceDatabase;
}
constexpr ResourceType ResourceTypeOf(const ComicsDatabase*) {
    return ResourceType::ComicsDatabase;
}
constexpr ResourceType ResourceTypeOf(const TutorialDatabase*) {
    return ResourceType::TutorialDatabase;
}

/// An entry of the resource registry: where the asset with an id lives.
struct BaseResourceData {
    BaseResourceData() = default;
    BaseResourceData(const BaseResourceData&) = default;
    BaseResourceData& operator=(const BaseResourceData&) = default;
    virtual ~BaseResourceData() = default;

    std::string Id;
    /// The name among the built-in resources; in a pack, only its last segment counts.
    std::string Path;
    /// The content pack; empty for a built-in asset.
    std::string Bundle;
    /// Empty for a sprite that stands alone.
    std::string AtlasName;
    ResourceType Type = ResourceType::Template;

    /// Null, with a warning, when the asset is not there. Throws when the entry is not of the type `T`.
    template <class T>
    std::shared_ptr<const T> GetResource() const {
        return std::static_pointer_cast<const T>(Load(ResourceTypeOf(static_cast<T*>(nullptr)), AssetType::Of<T>()));
    }

private:
    std::shared_ptr<const void> Load(ResourceType wanted, AssetType type) const;
};

enum class SoundType { SFX, Music, Ambient, Replica };
enum class SoundPlaymode { Single, Loop, Stretch };

struct SoundResourceData : BaseResourceData {
    /// From 0 to 1.
    float Volume = 0;
    /// How long it plays; the length of the clip when not above 0.
    Seconds Duration{0};
    keeneye::SoundType SoundType = keeneye::SoundType::SFX;
    SoundPlaymode PlayMode = SoundPlaymode::Single;
    /// From the request to the start.
    Seconds Offset{0};
    Seconds FadeTime{0};
    Vec2 Position{0};

    /// Everything but the atlas.
    SoundResourceData Copy() const;
};

struct VisualEffectResourceData : BaseResourceData {
    /// The effect's lifetime; when not above 0, it stays until it is removed.
    Seconds Duration{0};

    /// Everything but the atlas.
    VisualEffectResourceData Copy() const;
};

}  // namespace keeneye
