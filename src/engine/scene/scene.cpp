/*
 * Runs the components' hooks, drawing and hit tests from flat copies of the node tree. `Collect`
 * rebuilds `_shown` and `_running` after the tree has changed; `Place` then works out placements,
 * parents first, and the drawing order, which `Draw`, `HitTest` and `PlacedNodes` use. `Update`
 * and `LateUpdate` walk a copy in `_pass`, since a hook may change the tree. What is destroyed
 * meanwhile stays in memory until `EndFrame`, so the pointers in these lists last through a pass.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/graphic.h"

namespace keeneye {
namespace {

/// How long something waits for its pictures and glyphs at most, in painted frames: a quarter of a second.
constexpr int kLongestRehearsal = 15;
/// A glyph takes up to 0.1 ms to make, so this is about two milliseconds of a frame.
constexpr int kGlyphsPerRehearsal = 20;

/// Where a node that waits to be shown is drawn once it has sprung up: a scale of nothing counts as whole.
Affine ToParentWhenShown(const Node& node, const Rect& parentRect) {
    // Only an exact zero is replaced: a scale of 0 by 0.5 becomes 1 by 0.5. Otherwise the
    // transform would have no area, and `Rehearse` would skip the node.
    const auto whole = [](float scale) { return scale == 0 ? 1.f : scale; };
    return Affine::From(node.ToParent(parentRect).Origin, node.Rotation, {whole(node.Scale.x), whole(node.Scale.y)});
}

}  // namespace

Scene::Scene() : _root(std::make_unique<Node>(*this, nullptr, "scene")) {
    _root->Size = kReferenceCanvas;
}

void Scene::Update() {
    StartRunning();
    for (Component* component : _pass) {
        // Checked again for each one, as an earlier hook in this pass may have switched it off.
        if (component->_running) console::Contain([&] { component->Update(); });
    }
}

void Scene::LateUpdate() {
    StartRunning();
    // The list has parents first, so children come first when it is walked backwards.
    for (std::size_t i = _pass.size(); i-- > 0;) {
        if (_pass[i]->_running) console::Contain([&] { _pass[i]->LateUpdate(); });
    }
}

void Scene::EndFrame() {
    const auto sayFarewell = [](Component& component) {
        // Clearing `_awake` makes this happen once at most, even for a component that was
        // destroyed alone and then again with its node.
        if (std::exchange(component._awake, false)) console::Contain([&] { component.OnDestroy(); });
    };
    // A farewell may destroy more, so this goes round until nothing is left.
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        // The list is swapped for an empty one, so that a farewell can queue more without
        // disturbing this loop.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            sayFarewell(*component);
            Component* const doomed = component.Get();
            std::erase_if(doomed->_node->_components, [&](const auto& held) { return held.get() == doomed; });
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (!node) continue;
            for (Component* component : node->GetAllInChildren<Component>()) sayFarewell(*component);
            // The returned owner is dropped here, which frees the node and all below it. A queued
            // reference to something inside it is then null and is skipped.
            node->Detach();
        }
    }
}

void Scene::SendFocus(bool focused) {
    for (Component* component : _root->GetAllInChildren<Component>()) {
        if (component->_running) console::Contain([&] { component->OnApplicationFocus(focused); });
    }
}

void Scene::SendQuit() {
    for (Component* component : _root->GetAllInChildren<Component>()) {
        // Unlike the focus, this also reaches components that are not running.
        console::Contain([&] { component->OnApplicationQuit(); });
    }
}

void Scene::Draw(Painter& painter, bool hurried, bool again) {
    Place();
    // Placements still say `unready` for what has just been shown; placing again lets it be drawn
    // in this same frame.
    if (Rehearse(painter, hurried, again)) Place();
    for (const auto& [order, index] : _drawingOrder) {
        const Placement& placed = _shown[index].placement;
        if (placed.alpha <= 0 || placed.unready) continue;
        painter.SetState(placed.toWorld, placed.alpha, placed.clip);
        for (Component* component : ComponentsOf(_shown[index])) {
            console::Contain([&] { component->Draw(painter, placed.rect); });
        }
    }
}

void Scene::ShowWhenReady(Node& node) {
    node._unready = true;
    _unready.emplace_back(node);
    // Starts the count again for everything that waits, not only for this node.
    _rehearsals = 0;
    _justAsked = true;
}

bool Scene::Rehearse(const Painter& painter, bool hurried, bool again) {
    std::erase_if(_unready, [](const Ref<Node>& node) { return !node; });
    if (_unready.empty()) return false;
    // Making what waits took the time of the frame that asked for the wait, so a hurried one leaves it to the next.
    if (!again) _postponed = std::exchange(_justAsked, false) && hurried;
    if (_postponed) {
        // A postponed frame still counts towards the longest wait.
        if (!again) ++_rehearsals;
        return false;
    }
    _rehearsal.BeginLike(painter, _rehearsalList);
    // A frame painted again has spent its glyphs already, and counts once towards the longest wait.
    int glyphs = !hurried ? std::numeric_limits<int>::max() : again ? 0 : kGlyphsPerRehearsal;
    bool prepared = true;
    // Whatever is transparent or of no size yet, as what fades or springs in is, is made ready all the same.
    for (const Shown& shown : _shown) {
        const Placement& placed = shown.placement;
        if (!placed.unready || shown.componentCount == 0 || placed.toWorldWhenShown.Determinant() == 0) continue;
        _rehearsal.SetState(placed.toWorldWhenShown, placed.alpha, placed.clip);
        for (Component* component : ComponentsOf(shown)) {
            // `Prepare` stands before `&&`, so it is called even when an earlier component was not
            // ready. All of them draw on the same `glyphs`. One that throws leaves `prepared` as
            // it was, and so does not hold up the rest.
            console::Contain([&] { prepared = component->Prepare(_rehearsal, placed.rect, glyphs) && prepared; });
        }
    }
    const bool ready = prepared && _rehearsal.LatePictures() == 0;
    // What is ready is shown at once. Otherwise the count goes 1, 2 and so on, and the frame that
    // makes it 15 shows everything, ready or not. With `again` the count is not touched, so a
    // repaint cannot end the wait by itself.
    if (!ready && (again || ++_rehearsals < kLongestRehearsal)) return false;
    for (const Ref<Node>& node : std::exchange(_unready, {})) {
        node->_unready = false;
        node->_shownAt = Time::Real();
    }
    return true;
}

PointerTarget* Scene::HitTest(Vec2 position) {
    Place();
    // From the top down. Alpha is not looked at, so a transparent node can be hit as well.
    for (std::size_t i = _drawingOrder.size(); i-- > 0;) {
        const Shown& shown = _shown[_drawingOrder[i].second];
        const Placement& placed = shown.placement;
        if (!placed.catchesPointer || !placed.clip.Contains(position)) continue;
        for (Component* component : ComponentsOf(shown)) {
            auto* target = dynamic_cast<PointerTarget*>(component);
            // The inverse exists, because `Place` leaves nodes without area out of
            // `_drawingOrder`.
            if (target && target->Covers(placed.toWorld.Inverse() * position, placed.rect)) return target;
        }
    }
    return nullptr;
}

std::vector<Scene::PlacedNode> Scene::PlacedNodes() {
    Place();
    std::vector<PlacedNode> placedNodes;
    for (const auto& [order, index] : _drawingOrder) {
        const Placement& placed = _shown[index].placement;
        const bool draws = std::ranges::any_of(ComponentsOf(_shown[index]), [](const Component* component) {
            return dynamic_cast<const Graphic*>(component) != nullptr;
        });
        placedNodes.push_back(
            {_shown[index].node, placed.toWorld.Bounds(placed.rect).Intersection(placed.clip), placed.alpha, draws});
    }
    return placedNodes;
}

void Scene::Clear() {
    // Marked first, so that a `Destroy` called from a destructor returns at once. `_root` is not
    // made again, so no update or drawing may follow.
    _root->MarkTreeDying();
    _root.reset();
}

void Scene::Collect() {
    if (!std::exchange(_treeChanged, false)) return;
    _shown.clear();
    _running.clear();
    Collect(*_root, 0);
}

void Scene::Collect(const Node& node, std::size_t parent) {
    const std::size_t index = _shown.size(), first = _running.size();
    for (const auto& component : node._components) {
        if (component->_running) _running.push_back(component.get());
    }
    // Added before its children, which need its index as their parent.
    _shown.push_back({&node, parent, first, _running.size() - first});
    for (const auto& child : node._children) {
        if (child->_activeInHierarchy) Collect(*child, index);
    }
    // Nothing runs here or below, so each child has taken itself off again and this node is the
    // last entry.
    if (_running.size() == first) _shown.pop_back();
}

std::span<Component* const> Scene::ComponentsOf(const Shown& shown) const {
    return std::span(_running).subspan(shown.firstComponent, shown.componentCount);
}

void Scene::StartRunning() {
    Collect();
    // A component that a hook switches on from here on waits for the next pass.
    _pass = _running;
    for (Component* component : _pass) {
        // `_started` is set before the call, so a `Start` that throws is not tried again.
        if (component->_running && !std::exchange(component->_started, true)) {
            console::Contain([&] { component->Start(); });
        }
    }
}

void Scene::Place() {
    Collect();
    _drawingOrder.clear();
    const Placement canvas{.rect = _root->LocalRect(), .clip = _root->LocalRect()};
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        const Node& node = *_shown[i].node;
        // The first entry is the root, as a listed node keeps all its ancestors listed.
        const Placement& parent = i == 0 ? canvas : _shown[_shown[i].parent].placement;
        Placement& placed = _shown[i].placement;
        // Alpha multiplies down the tree, while the nearest `SortingOrder` wins: under a parent of
        // order 5, a child without one gets 5, and a child with 2 gets 2.
        placed = {parent.toWorld * node.ToParent(parent.rect),
                  node.LocalRectIn(parent.rect),
                  parent.clip,
                  parent.alpha * node.Alpha,
                  parent.catchesPointer && node.CatchesPointer,
                  node.SortingOrder.value_or(parent.order),
                  parent.unready || node._unready};
        placed.toWorldWhenShown =
            placed.unready ? parent.toWorldWhenShown * ToParentWhenShown(node, parent.rect) : placed.toWorld;
        // This cuts the node's own drawing too, not only what is below it.
        if (node.Clips) placed.clip = placed.clip.Intersection(placed.toWorld.Bounds(placed.rect));
        if (_shown[i].componentCount > 0 && placed.toWorld.Determinant() != 0)
            _drawingOrder.emplace_back(placed.order, i);
    }
    // Pairs compare by order, then by index, so equal orders keep the tree's order: orders 0, 5, 0
    // at indices 0, 1, 2 are drawn as 0, 2, 1.
    if (!std::ranges::is_sorted(_drawingOrder)) std::ranges::sort(_drawingOrder);
}

}  // namespace keeneye
