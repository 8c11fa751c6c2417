#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/pack.h"
#include "engine/core/color.h"
#include "engine/core/json_fwd.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"

// The plain kinds of asset. Templates and skeletons have headers of their own.

namespace keeneye {

namespace platform {
class SoundData;
}

/// Many sprites cut from one picture.
struct SpriteAtlas {
    SpritePtr Sheet;
    std::map<std::string, Sprite> Sprites;
};

/// Null without an atlas or without such a sprite. The sprite keeps its atlas loaded.
SpritePtr FindSprite(std::shared_ptr<const SpriteAtlas> atlas, const std::string& name);

struct TextAsset {
    std::string Text;
};

struct AudioClip {
    std::string Name;
    Seconds Length{0};
    std::shared_ptr<platform::SoundData> Sound;
};

/// How a graphic is tinted and blended.
struct Material {
    Color Tint = kWhite;
    bool Additive = false;
};

bool ReadAsset(Pack& pack, const std::string& name, Sprite& out);
bool ReadAsset(Pack& pack, const std::string& name, SpriteAtlas& out);
bool ReadAsset(Pack& pack, const std::string& name, TextAsset& out);
bool ReadAsset(Pack& pack, const std::string& name, AudioClip& out);
bool ReadAsset(Pack& pack, const std::string& name, Material& out);
bool ReadAsset(Pack& pack, const std::string& name, Json& out);

}  // namespace keeneye
