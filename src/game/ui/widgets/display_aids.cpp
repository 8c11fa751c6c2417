/*
 * Small display helpers that work independently of each other. The fades run as routines, one step
 * a frame, on a list of graphics gathered at the start; a graphic added later is not faded, and
 * one destroyed meanwhile is skipped. The rest look up sprites, drive the photo gauge, scale a
 * logo and draw a curve.
 */
#include "game/ui/widgets/display_aids.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/engine.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/kit/kit.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {
namespace {

std::vector<Ref<Graphic>> GraphicsOf(const Node& node, bool withChildren) {
    std::vector<Ref<Graphic>> graphics;
    for (Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        if (withChildren || &graphic->Root() == &node) graphics.emplace_back(graphic);
    }
    return graphics;
}

// The clamp lets a fade end exactly on its target: 0.6 s of 0.5 s would be 1.2 and counts as 1.
// `whole` must not be zero, which holds because the fade loops do not run for a zero duration.
float Share(Seconds part, Seconds whole) {
    return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
}

}  // namespace

// With a zero duration the node is only activated, and its alpha stays as it was.
Routine FadeUtil::FadeIn(Ref<Node> node, Seconds duration, float endAlpha, bool isChildrens) {
    const auto graphics = GraphicsOf(*node, isChildrens);
    node->SetActive(true);
    for (Seconds elapsed{0}; elapsed < duration;) {
        elapsed += Time::Delta();
        for (const auto& graphic : graphics) {
            if (graphic) graphic->Tint.a = endAlpha * Share(elapsed, duration);
        }
        co_await NextFrame();
    }
}

Routine FadeUtil::FadeOut(Ref<Node> node, Seconds duration, bool isChildrens) {
    const auto graphics = GraphicsOf(*node, isChildrens);
    for (Seconds elapsed{0}; elapsed < duration;) {
        elapsed += Time::Delta();
        co_await NextFrame();
        for (const auto& graphic : graphics) {
            // A label is set from full alpha each time, while a picture multiplies the alpha it
            // has already lost. With four equal steps, the second leaves a label at 0.5 but a
            // picture that began at 1 at 0.75 * 0.5 = 0.375.
            if (graphic) graphic->Tint.a = (graphic.As<Label>() ? 1 : graphic->Tint.a) * (1 - Share(elapsed, duration));
        }
    }
    // The node may have been destroyed during the fade.
    if (node) node->SetActive(false);
    co_await NextFrame();
}

int Keyboard::GetKeyboardSize() {
    return Entry::Services().device.OnScreenKeyboardHeight();
}

SpritePtr AtlasHolder::RequestImage(const std::string& name) const {
    SpritePtr sprite = Find(name);
    if (!sprite) console::Error("Can't find sprite: " + name);
    return sprite;
}

SpritePtr AtlasHolder::Find(const std::string& name) const {
    for (const auto& atlas : Atlases) {
        if (SpritePtr sprite = FindSprite(atlas, name)) return sprite;
    }
    return nullptr;
}

void ImageRequester::Init(const AtlasHolder& atlasHolder, const std::string& spriteName) {
    // An empty name keeps the present sprite; a name that no atlas has sets it to null.
    if (!spriteName.empty()) Ref(Root().Get<Image>())->Sprite = atlasHolder.RequestImage(spriteName);
}

PhotosHandle::PhotosHandle(LocalizedText& photoText, Shape& bar) : _photoText(photoText), _bar(bar) {}

void PhotosHandle::UpdateScrollbar(float from, float to) {
    constexpr float kAlarmingFrom = 0.7f;
    _photoText->SetText(Format(Entry::Locale().Get("photos_in_memory_label"), from, to));
    // A glide still under way would go on writing to the same bar.
    _glide.Kill();
    // With 30 of 40 the bar glides to 0.75, which is above the alarm level, so it ends as red 0.75
    // and green 0.25. A `to` of zero gives an empty bar instead of a division by zero.
    _glide =
        tween::Value(*_bar, _bar->FillAmount, to > 0 ? std::min(from, to) / to : 0, 1s, [&bar = *_bar](float fill) {
            bar.FillAmount = fill;
            bar.Tint = fill > kAlarmingFrom ? Color{fill, 1 - fill, 0} : Color{0, 1, 0};
        }).SetEase(Ease::OutCubic);
}

void LogoScaler::Awake() {
    constexpr float kLogoShare = 0.75f;
    // Multiplies the scale the node already has: a window as wide as the reference canvas leaves
    // 0.75 of it, one of half that width 0.375.
    Root().Scale *=
        static_cast<float>(Engine::Current().Platform().window.Size().width) / kReferenceCanvas.x * kLogoShare;
}

void BezierCurve::Draw(Painter& painter, const Rect&) {
    constexpr int kDots = 20;
    constexpr float kCurveDot = 30, kHandleDot = 6;
    if (!std::ranges::all_of(Points, &Ref<Node>::IsAlive)) return;
    const auto point = [&](std::size_t i) { return Points[i]->WorldPosition(); };
    const auto dot = [&](Vec2 at, float size) {
        painter.DrawRounded(Rect::Around(at, Vec2(size)), {.Radius = kRound});
    };

    // The points are world positions, so the node's own transform must not be applied to them.
    painter.SetToWorld({});
    for (int i = 0; i < kDots; ++i) {
        // Runs from 0 to 0.95, so no dot falls on the very end of the curve or its handles.
        const float t = static_cast<float>(i) / kDots;
        dot(CubicBezier(point(0), point(1), point(2), point(3), t), kCurveDot);
        dot(Lerp(point(0), point(1), t), kHandleDot);
        dot(Lerp(point(2), point(3), t), kHandleDot);
    }
}

}  // namespace keeneye
