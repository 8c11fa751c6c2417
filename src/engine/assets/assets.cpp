/*
 * Each reader looks up an entry named after the asset plus an extension and answers false when
 * there is none; `Pack::Load` turns what it throws into a console error and null. An atlas gets
 * its sheet from the same pack through `Require`, so reading one asset can load another, and its
 * sprites share the sheet's pixels.
 */
#include "engine/assets/assets.h"

#include "engine/core/json.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "platform/audio.h"

namespace keeneye {
namespace {

constexpr float kHighestDensity = 100;

Vec2 PixelSize(const Sprite& sprite) {
    return {sprite.Pixels->Width(), sprite.Pixels->Height()};
}

}  // namespace

SpritePtr FindSprite(std::shared_ptr<const SpriteAtlas> atlas, const std::string& name) {
    if (!atlas) return nullptr;
    const auto found = atlas->Sprites.find(name);
    // The pointer aims at the sprite but shares ownership of the whole atlas. The atlas is moved
    // from only after the comparison with its `end()`.
    return found == atlas->Sprites.end() ? nullptr : SpritePtr(std::move(atlas), &found->second);
}

bool ReadAsset(Pack& pack, const std::string& name, Sprite& out) {
    const std::string* file = pack.File(name + ".webp");
    if (!file) return false;

    float density = 1;
    std::array<Vec2, 2> border{};
    // `file` survives this second lookup, because adding to a `std::map` moves none of the entries
    // already in it.
    if (const std::string* settings = pack.File(name + ".sprite")) {
        const Json source = json::Parse(*settings);
        json::Read(source, "density", density);
        json::Read(source, "border", border);
    }
    // Accepts 0.01 to 100, so zero and negative densities are refused before the picture is made
    // with them.
    if (density < 1 / kHighestDensity || density > kHighestDensity) throw AssetError("the density is out of range");

    const std::shared_ptr<Sprite> sprite = SpriteFromFile(name, *file, density);
    if (!sprite) throw AssetError("the picture is damaged");
    for (const Vec2 margin : border) {
        if (std::min(margin.x, margin.y) < 0 || margin.x > sprite->Size.x || margin.y > sprite->Size.y)
            throw AssetError("the border is outside the picture");
    }
    // The move replaces all of `out`, so the border has to be set after it.
    out = std::move(*sprite);
    out.BorderMin = border[0];
    out.BorderMax = border[1];
    return true;
}

bool ReadAsset(Pack& pack, const std::string& name, SpriteAtlas& out) {
    const std::string* file = pack.File(name + ".atlas");
    if (!file) return false;

    const Json source = json::Parse(*file);
    std::string image;
    json::Read(source, "image", image);
    // `Require` throws rather than answer null, so the sheet can be used below without a check.
    out.Sheet = pack.Require<Sprite>(image);

    const Vec2 pixels = PixelSize(*out.Sheet);
    json::ForEachMember(source, "sprites", [&](const std::string& spriteName, const Json& value) {
        const auto [corner, size] = json::As<std::array<Vec2, 2>>(value);
        // From sheet pixels to fractions of the sheet: on a sheet of 200 by 100, corner (50, 0)
        // and size (100, 50) give the area from (0.25, 0) to (0.75, 0.5), and so a sprite half as
        // wide and half as high as the sheet.
        const Rect area{corner / pixels, (corner + size) / pixels};
        // Clipping to the unit square changes an area that reaches outside it, which is what the
        // comparison detects.
        if (area.IsEmpty() || area.Intersection({Vec2(0), Vec2(1)}) != area) throw json::Error("outside the picture");
        out.Sprites[spriteName] = {spriteName, out.Sheet->Pixels, out.Sheet->Size * area.Size(), area};
    });
    return true;
}

bool ReadAsset(Pack& pack, const std::string& name, TextAsset& out) {
    const std::string* file = pack.File(name + ".txt");
    if (file) out.Text = *file;
    // An empty entry still counts as an asset; only a missing one answers false.
    return file != nullptr;
}

bool ReadAsset(Pack& pack, const std::string& name, AudioClip& out) {
    const std::string* file = pack.File(name + ".ogg");
    if (!file) return false;
    std::shared_ptr<platform::SoundData> sound = Engine::Current().Platform().audio.Load(*file);
    if (!sound) throw AssetError("the sound is damaged");
    // `AudioSource` times its playback by this length.
    out = {name, sound->Length(), sound};
    return true;
}

bool ReadAsset(Pack& pack, const std::string& name, Material& out) {
    const std::string* file = pack.File(name + ".material");
    if (!file) return false;
    const Json source = json::Parse(*file);
    json::Read(source, "tint", out.Tint);
    json::Read(source, "additive", out.Additive);
    return true;
}

bool ReadAsset(Pack& pack, const std::string& name, Json& out) {
    const std::string* file = pack.File(name + ".json");
    if (file) out = json::Parse(*file);
    return file != nullptr;
}

}  // namespace keeneye
