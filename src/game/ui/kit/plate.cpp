/*
 * Paints a plate from back to front: shadow, lip, gradient face and, for a glossy palette, a light
 * strip near the top. Each layer covers part of the one before, so the order matters.
 */
#include "game/ui/kit/plate.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace keeneye::kit {
namespace {

constexpr float kLip = 8;
constexpr float kShadowSoftness = 8;
constexpr Color kShadow = kBlack.WithAlpha(0.22f);
constexpr float kRadiusShare = 0.36f, kLargestRadius = 46;
constexpr Color kGloss = kWhite.WithAlpha(0.26f);
constexpr float kGlossShare = 0.3f, kTallestGloss = 48;

}  // namespace

void Plate::Draw(Painter& painter, const Rect& rect) {
    const float side = std::min(rect.Size().x, rect.Size().y);
    // Without a set radius, a face of 300 by 100 gets 36, and large cards stop at 46. A set radius
    // is held to half the shorter side.
    const float radius = std::min(Radius.value_or(std::min(side * kRadiusShare, kLargestRadius)), side / 2);

    // Only the foot of the shadow and the lip is ever seen, and a card is a lot of pixels to fill three times.
    const Rect foot{rect.Min, {rect.Max.x, std::min(rect.Max.y, rect.Min.y + 2 * radius + kShadowDrop)}};
    // The shadow follows only the tint's alpha: it fades with the plate but keeps its colour.
    const Color shadow = kShadow.WithAlpha(kShadow.a * Tint.a), lip = Colors.Lip * Tint;
    painter.DrawRounded(foot.Moved({0, -kShadowDrop}), {radius, shadow, shadow, 0, kShadowSoftness});
    painter.DrawRounded(foot.Moved({0, -kLip}), {radius, lip, lip});
    painter.DrawRounded(rect, {radius, Colors.Top * Tint, Colors.Bottom * Tint});
    if (!Colors.Glossy) return;

    const float height = std::min(rect.Size().y * kGlossShare, kTallestGloss);
    const Vec2 inset{std::max(radius * 0.34f, 6.f), std::min(side * 0.06f, 8.f)};
    // On that face of 300 by 100 the strip reaches from 64 to 94 above the lower edge.
    const Rect strip{{rect.Min.x + inset.x, rect.Max.y - inset.y - height}, rect.Max - inset};
    painter.DrawRounded(strip, {radius, kGloss * Tint, kGloss * Tint});
}

}  // namespace keeneye::kit
