/*
 * Turns the component objects of a template into components on a node: `Make` takes the "type"
 * text and runs the maker registered under it. The constructor registers the engine's own;
 * registering a name again replaces its maker.
 */
#include "engine/assets/component_types.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/draw/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"

namespace keeneye {
namespace {

/// Decoding more pixels than this within a frame would show as a hitch.
constexpr int kLargePicture = 512 * 512;

void MakeImage(Node& node, const ComponentSource& source) {
    auto& image = node.AddComponent<Image>(source.Asset<Sprite>("sprite"));
    if (const auto material = source.Asset<Material>("material")) {
        image.Tint = material->Tint;
        image.Blending = material->Additive ? Blend::Additive : Blend::Normal;
    }
    // Read after the material, so that the component's own "color" wins over the material's tint.
    json::Read(source.Properties, "color", image.Tint);
    if (!image.Sprite) return;

    // `ReadAsset` refuses negative margins, so for a sprite read from a picture file the sum is
    // zero only when it has no border.
    if (image.Sprite->BorderMin + image.Sprite->BorderMax != Vec2(0)) image.Type = Image::Mode::Sliced;
    if (node.Size == Vec2(0) && node.AnchorMin == node.AnchorMax) image.SetNativeSize();
    const Texture& texture = *image.Sprite->Pixels;
    // The whole texture counts, so a small sprite of a large atlas is prepared as well. A picture
    // of exactly 512 by 512 is not over the limit.
    if (texture.Width() * texture.Height() > kLargePicture) PrepareAsScenery(*image.Sprite);
}

void MakeAudioSource(Node& node, const ComponentSource& source) {
    auto& audio = node.AddComponent<AudioSource>();
    // Without a "clip" this sets null, and `Play` then does nothing.
    audio.SetClip(source.Asset<AudioClip>("clip"));
    json::Read(source.Properties, "loop", audio.Loop);
}

}  // namespace

std::string ComponentSource::Text(std::string_view key) const {
    return json::Text(Properties, key);
}

ComponentTypes::ComponentTypes() {
    Register("Image", MakeImage);
    Register("AudioSource", MakeAudioSource);
    Register<Skeleton>("Skeleton");
    Register<ParticleSystem>("Particles");
}

void ComponentTypes::Make(Node& node, const ComponentSource& source) const {
    const std::string type = source.Text("type");
    const auto maker = _makers.find(type);
    if (maker == _makers.end()) throw AssetError("there is no component \"" + type + "\"");
    maker->second(node, source);
}

}  // namespace keeneye
