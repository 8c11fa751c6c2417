#include "game/gallery/crowding.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/format.h"
#include "engine/draw/silhouette.h"
#include "engine/engine.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shape.h"
#include "game/home/estate/vanity.h"
#include "game/home/rooms/gift_view.h"
#include "game/home/rooms/room_view.h"
#include "game/match_ui/screen/picture/ui_picture_holder.h"
#include "game/match_ui/screen/scoreboard/ui_score_element.h"
#include "game/media/visual_effect.h"
#include "game/ui/buttons.h"
#include "game/ui/kit/plate.h"
#include "game/ui/tooltips/tooltips.h"
#include "support/scene_driver.h"

namespace keeneye {
namespace {

/// Canvas units by which two things may touch: a shadow, a lip, the edge of a glyph.
constexpr float kTouch = 10;
/// Overlays, backdrops and dims are larger than this share of the window; they cover on purpose.
constexpr float kCoveringShare = 0.25f;
/// Below this opacity a thing is on its way in or out.
constexpr float kFaint = 0.1f;

bool IsUnit(const Node& node) {
    // What stands in a room is looked at, as its presents are; the buttons may not hide it.
    if (node.Name.starts_with("prop_") && node.Parent() && node.Parent()->Get<RoomView>()) return true;
    for (const auto& component : node.Components()) {
        const Component* held = component.get();
        if (const auto* label = dynamic_cast<const Label*>(held)) {
            // The text of a field and the hint in it are the field's.
            const Node* parent = node.Parent();
            if (parent && parent->Get<InputField>()) return false;
            if (!label->Text.empty() && label->VisibleCharacters > 0) return true;
        } else if (dynamic_cast<const Vanity*>(held)) {
            return false;  // An item is the landscape's own, and the buttons float over it; its signs count.
        } else if (dynamic_cast<const UIButtonBase*>(held) || dynamic_cast<const Button*>(held) ||
                   dynamic_cast<const InputField*>(held) || dynamic_cast<const UIScoreElement*>(held) ||
                   dynamic_cast<const GiftView*>(held)) {
            return true;
        }
    }
    return false;
}

const Node* UnitOf(const Node* node) {
    for (; node; node = node->Parent()) {
        if (IsUnit(*node)) return node;
    }
    return nullptr;
}

/// A picture, a room or a landscape, whose parts lie in one another as the art has them.
const Node* SceneryOf(const Node* node) {
    for (; node; node = node->Parent()) {
        if (node->Get<UIPictureHolder>() || node->Get<RoomView>()) return node;
        for (const auto& child : node->StoredChildren()) {
            if (child->Get<Vanity>()) return node;
        }
    }
    return nullptr;
}

bool IsWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

bool AreRelated(const Node* one, const Node* other) {
    return IsWithin(one, other) || IsWithin(other, one);
}

/// A disc, such as a badge, leaves its corners empty: it is taken as the square within it, at any rotation.
Rect DiscOf(const Node& node, const Rect& bounds) {
    const Shape* shape = node.Get<Shape>();
    const Image* image = node.Get<Image>();
    const float radius = shape ? shape->Style.Radius : image ? image->CornerRadius : 0;
    const Vec2 size = node.LocalRect().Size();
    if (size.x != size.y || radius < size.x / 2) return bounds;
    const float side = size.x * glm::length(node.ToWorld().X) / std::numbers::sqrt2_v<float>;
    return Rect::Around(node.WorldRect().Center(), Vec2(side)).Intersection(bounds);
}

/// A picture leaves out its transparent margins.
Rect PictureOf(const Node& node, const Rect& bounds) {
    static std::map<const Sprite*, Rect> inks;  // In shares of the sprite, which is decoded for it.
    const Image* image = node.Get<Image>();
    if (!image || !image->Sprite || image->Type != Image::Mode::Simple) return bounds;
    auto [known, isNew] = inks.try_emplace(image->Sprite.get());
    if (isNew) {
        const std::vector<Vec2> outline = Silhouette(*image->Sprite).Outline();
        Rect ink{Vec2(1), Vec2(0)};
        for (const Vec2 point : outline) ink = {glm::min(ink.Min, point), glm::max(ink.Max, point)};
        known->second = outline.empty() ? Rect{} : ink;
    }
    Rect box = node.LocalRect();
    const Vec2 natural = image->Sprite->Size;
    if (image->PreserveAspect && natural.x > 0 && natural.y > 0) {
        const float scale = std::min(box.Size().x / natural.x, box.Size().y / natural.y);
        box = Rect::Around(box.Center(), natural * scale);
    }
    const Rect share = known->second;
    return node.ToWorld().Bounds({box.At(share.Min), box.At(share.Max)}).Intersection(bounds);
}

/// What the glyphs of a text cover, from a little below the baseline to about the top of the capitals.
Rect InkOf(const Node& node, const Rect& bounds) {
    constexpr float kDescent = 0.2f, kAscent = 0.75f;  // In ems.
    Label* label = const_cast<Node&>(node).Get<Label>();
    if (!label) return PictureOf(node, DiscOf(node, bounds));
    const TextLayout& layout = label->Layout();
    if (layout.Characters.empty()) return bounds;
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const TextLayout::Character& character : layout.Characters) {
        ink.Min = glm::min(ink.Min, character.Pen - Vec2(0, kDescent * layout.FontSize));
        ink.Max = glm::max(ink.Max, character.Pen + Vec2(character.Advance, kAscent * layout.FontSize));
    }
    const Rect box = node.LocalRect();
    return node.ToWorld().Bounds(ink.Moved(box.Min)).Intersection(bounds);
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

constexpr float kLargestShare = 0.25f;

/// A small button on the edge of a larger thing, such as a pencil on an avatar, marks it on purpose.
bool IsBadgeOn(const Rect& badge, const Rect& thing) {
    return Area(badge) <= kLargestShare * Area(thing) && !thing.Contains(badge.Center());
}

/// The text that a plate carries, if any.
const Node* TextOn(const Node& plate) {
    for (const auto& child : plate.StoredChildren()) {
        if (child->IsActiveSelf() && child->Get<Label>() && IsUnit(*child)) return child.get();
    }
    return nullptr;
}

/// A small plate with a text that stands out over the edge of what it marks, as a countdown or a discount seal does.
bool IsBadge(const Node& node) {
    const Node* marked = node.Parent();
    if (!marked || IsUnit(node) || (!node.Get<Shape>() && !node.Get<kit::Plate>()) || !TextOn(node)) return false;
    constexpr float kLargestBadge = 260;  // A counter or a shelf that carries a text is no badge.
    const Rect own = node.WorldRect(), under = marked->WorldRect();
    return std::max(own.Size().x, own.Size().y) <= kLargestBadge && Area(own) <= kLargestShare * Area(under) &&
           own.Intersection(under) != own;
}

/// What a thing near a badge covers: a plate's shadow is part of it.
Rect OutlineOf(const Node& node, const Rect& bounds) {
    Rect outline = InkOf(node, bounds);
    if (node.Get<kit::Plate>()) outline.Min.y -= kit::Plate::kShadowDrop * glm::length(node.ToWorld().Y);
    return outline;
}

/// How far apart a badge and a thing are; below 0 they overlap. A round badge is taken as the disc it is.
float GapBetween(const Node& badge, const Rect& thing) {
    const Rect own = badge.WorldRect();
    const Vec2 size = badge.LocalRect().Size();
    const Shape* shape = badge.Get<Shape>();
    if (shape && size.x == size.y && shape->Style.Radius >= size.x / 2) {
        const Vec2 center = own.Center();
        const Vec2 away = glm::max(glm::max(thing.Min - center, center - thing.Max), Vec2(0));
        return glm::length(away) - size.x * glm::length(badge.ToWorld().X) / 2;
    }
    const Vec2 apart = glm::max(thing.Min - own.Max, own.Min - thing.Max);
    return std::max(apart.x, apart.y);
}

/// Whether what takes the taps over `unit` lies within a thing as large as an overlay, below where the two meet.
bool IsCoveredOnPurpose(const Node& hider, const Node& unit, float window) {
    for (const Node* node = &hider; node && !IsWithin(&unit, node); node = node->Parent()) {
        if (Area(node->WorldRect()) > kCoveringShare * window) return true;
    }
    return false;
}

/// Of the most opaque of its graphics; a tint can hide a graphic as well as its node's alpha can.
float OpacityOf(const Node& node) {
    float opacity = 0;
    for (const auto& component : node.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            opacity = std::max(opacity, graphic->Tint.a);
    }
    return opacity;
}

bool IsEffect(const Node* node) {
    for (; node; node = node->Parent()) {
        if (node->Get<VisualEffect>()) return true;
    }
    return false;
}

/// The note a node belongs to, if any: a tooltip is shown whole or it is no use.
const Node* TooltipOf(const Node* node) {
    for (; node; node = node->Parent()) {
        if (node->Get<IToolTip>()) return node;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> CrowdedNodes(bool withEffects) {
    Scene& scene = Engine::Current().Scene();
    const std::vector<Scene::PlacedNode> placed = scene.PlacedNodes();
    const float window = Area(scene.Root().LocalRect());

    std::map<const Node*, std::size_t> topOf;  // Where each node comes in the drawing order.
    for (std::size_t i = 0; i < placed.size(); ++i) topOf[placed[i].node] = i;
    std::vector<Scene::PlacedNode> drawn;
    for (const Scene::PlacedNode& node : placed) {
        if (!node.draws || (!withEffects && IsEffect(node.node))) continue;
        drawn.push_back(node);
        drawn.back().alpha *= OpacityOf(*node.node);
    }
    std::map<const Node*, std::size_t> unitTop;
    for (const Scene::PlacedNode& node : drawn) {
        for (const Node* unit = UnitOf(node.node); unit; unit = UnitOf(unit->Parent()))
            unitTop[unit] = topOf[node.node];
    }
    // A unit is in front when whatever takes a tap at its middle is its own, or lies under it. What only a panel or
    // a strip takes the taps over is still in front: they are in its way, which is what is reported.
    std::map<const Node*, bool> inFront;
    const auto isInFront = [&](const Node* unit) {
        if (const auto known = inFront.find(unit); known != inFront.end()) return known->second;
        const PointerTarget* hit = scene.HitTest(unit->WorldRect().Center());
        bool front = !hit || AreRelated(&hit->Root(), unit);
        if (!front) {
            const auto hitTop = topOf.find(&hit->Root());
            front = hitTop == topOf.end() || hitTop->second < unitTop[unit] ||
                    !IsCoveredOnPurpose(hit->Root(), *unit, window);
        }
        return inFront[unit] = front;
    };

    std::vector<std::string> crowded;
    for (std::size_t below = 0; below < drawn.size(); ++below) {
        const Node* lower = UnitOf(drawn[below].node);
        if (!lower || drawn[below].alpha < kFaint || Area(drawn[below].bounds) > kCoveringShare * window) continue;
        const Rect lowerInk = InkOf(*drawn[below].node, drawn[below].bounds);
        for (std::size_t above = below + 1; above < drawn.size(); ++above) {
            const Scene::PlacedNode& over = drawn[above];
            if (over.alpha < kFaint) continue;
            const Node* upper = UnitOf(over.node);
            if (upper ? AreRelated(upper, lower) : IsWithin(lower, over.node)) continue;
            // A dim that closes what it lies under at a tap is still a dim.
            if ((!upper || upper == over.node) && Area(over.bounds) > kCoveringShare * window) continue;
            const Rect shared = lowerInk.Intersection(InkOf(*over.node, over.bounds));
            if (shared.IsEmpty() || std::min(shared.Size().x, shared.Size().y) < kTouch) continue;
            if (upper && IsBadgeOn(InkOf(*over.node, over.bounds), lowerInk)) continue;
            const Node* scenery = SceneryOf(lower);
            // A note that rises over a picture or a room only passes.
            if (scenery && (!upper || SceneryOf(upper) == scenery || TooltipOf(upper))) continue;
            if (!isInFront(lower) || (upper && !isInFront(upper))) continue;
            crowded.push_back(Format("{0} / {1} ({2:F0} x {3:F0})", PathOf(*lower), PathOf(upper ? *upper : *over.node),
                                     shared.Size().x, shared.Size().y));
        }
    }
    // A badge needs air on the sides where it stands out of what it marks, or it reads as its neighbour's. What lies
    // behind an overlay, a dim or a backdrop drawn since is not its neighbour.
    std::vector<std::size_t> layerOf(drawn.size());
    for (std::size_t i = 0, layer = 0; i < drawn.size(); ++i) {
        if (drawn[i].alpha >= kFaint && Area(drawn[i].bounds) > kCoveringShare * window) layer = i;
        layerOf[i] = layer;
    }
    for (std::size_t b = 0; b < drawn.size(); ++b) {
        const Node& badge = *drawn[b].node;
        if (drawn[b].alpha < kFaint || !IsBadge(badge) || !isInFront(TextOn(badge))) continue;
        const Node* marked = badge.Parent();
        for (std::size_t n = 0; n < drawn.size(); ++n) {
            const Scene::PlacedNode& near = drawn[n];
            const Node* unit = UnitOf(near.node);
            if (layerOf[n] != layerOf[b] || near.alpha < kFaint || (!unit && !TextOn(*near.node))) continue;
            // On what it marks it may stand on anything but another text, such as the title.
            if (IsWithin(marked, near.node) || (unit && IsWithin(marked, unit)) || IsWithin(near.node, &badge))
                continue;
            if (IsWithin(near.node, marked) && !near.node->Get<Label>() && !TextOn(*near.node)) continue;
            if (Area(near.bounds) > kCoveringShare * window || (unit && !isInFront(unit))) continue;
            const float gap = GapBetween(badge, OutlineOf(*near.node, near.bounds));
            if (gap >= kTouch) continue;
            crowded.push_back(
                Format("{0} / {1} ({2:F0} apart)", PathOf(badge), PathOf(unit ? *unit : *near.node), gap));
        }
    }
    // What a tooltip draws lies within the window, off its edge: a note flush with it reads as cut.
    const Rect screen = scene.Root().WorldRect().Grown(-kTouch);
    for (const Scene::PlacedNode& node : drawn) {
        const Node* tooltip = TooltipOf(node.node);
        if (!tooltip || node.alpha < kFaint) continue;
        const Rect own = node.node->WorldRect();
        if (screen.Intersection(own) != own)
            crowded.push_back(Format("{0} / the edge of the window", PathOf(*tooltip)));
    }
    std::ranges::sort(crowded);
    crowded.erase(std::unique(crowded.begin(), crowded.end()), crowded.end());
    return crowded;
}

}  // namespace keeneye
