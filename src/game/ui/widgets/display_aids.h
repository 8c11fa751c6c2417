#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Aids for showing things: fades, atlases, a gauge, a logo's scale and a curve for developers.

namespace keeneye {

class LocalizedText;
class Shape;
struct SpriteAtlas;

/// Fades the graphics of a node one by one, with `isChildrens` those below it too.
namespace FadeUtil {

Routine FadeIn(Ref<Node> node, Seconds duration, float endAlpha = 1, bool isChildrens = false);
/// Pictures fade faster than texts. The node is hidden at the end.
Routine FadeOut(Ref<Node> node, Seconds duration, bool isChildrens = false);

}  // namespace FadeUtil

namespace Keyboard {

/// The height of the on-screen keyboard in pixels.
int GetKeyboardSize();

}  // namespace Keyboard

/// Finds sprites by name in several atlases, the earlier ones first.
class AtlasHolder final : public Component {
public:
    std::vector<std::shared_ptr<const SpriteAtlas>> Atlases;

    /// Null, with a console error, when no atlas has it.
    SpritePtr RequestImage(const std::string& name) const;
    bool ContainsSprite(const std::string& name) const { return Find(name) != nullptr; }

private:
    SpritePtr Find(const std::string& name) const;
};

/// Gives the image on its node a sprite from an `AtlasHolder`.
class ImageRequester final : public Component {
public:
    void Init(const AtlasHolder& atlasHolder, const std::string& spriteName);
};

/// A gauge of how many photos are held in memory, which turns from green to red as it fills.
class PhotosHandle final : public Component {
public:
    PhotosHandle(LocalizedText& photoText, Shape& bar);

    void UpdateScrollbar(float from, float to);

private:
    Ref<LocalizedText> _photoText;
    Ref<Shape> _bar;
    Tween _glide;
};

/// Scales a logo to the width of the window, once.
class LogoScaler final : public Component {
protected:
    void Awake() override;
};

/// Shows a developer the cubic curve that four nodes describe, with its two handles.
class BezierCurve final : public Component {
public:
    std::array<Ref<Node>, 4> Points;

protected:
    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace keeneye
