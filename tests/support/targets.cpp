/*
 * Works out what a press could reach by walking the scene, ordering the pointer targets and going
 * through them from front to back. Find stops at the first plain target that fills the window, but
 * does not test smaller covers. SpotOn does that afterwards for a single node with a real hit
 * test, so a listed node may still yield no spot.
 */
#include "support/targets.h"

#include <map>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/match_ui/screen/picture/ui_difference.h"
#include "game/ui/buttons.h"

namespace keeneye {
namespace {

/// By sorting order, and within one in drawing order.
using Candidates = std::multimap<int, const PointerTarget*>;

// A node that is hidden or lets the pointer through takes its whole subtree out. One without a
// sorting order of its own inherits the nearest above it. Equal keys in a multimap keep the order
// of insertion, so later siblings end up in front.
void Collect(const Node& node, int order, Candidates& found) {
    if (!node.IsActiveInHierarchy() || !node.CatchesPointer) return;
    order = node.SortingOrder.value_or(order);
    const auto* target = node.Get<PointerTarget>();
    if (target && target->IsActiveAndEnabled()) found.emplace(order, target);
    for (const auto& child : node.StoredChildren()) Collect(*child, order, found);
}

// The target may sit on the difference's node or directly below it, so the parent is looked at
// too, but nothing higher.
const UIDifference* DifferenceAround(const Node& node) {
    const auto* own = node.Get<UIDifference>();
    return own ? own : node.Parent()->Get<UIDifference>();
}

}  // namespace

Targets Targets::Find() {
    const Node& root = Engine::Current().Root();
    Candidates candidates;
    Collect(root, 0, candidates);

    Targets targets;
    // A slightly smaller window, so that a cover that misses the edge by a rounding error still
    // counts as filling it.
    const Rect window = root.WorldRect().Grown(-1);
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        const PointerTarget& target = *candidate->second;
        const Node& node = target.Root();
        // Exactly the base type, not one derived from it: such a target merely blocks what is
        // behind. It is not listed itself, and a small one does not end the search.
        if (typeid(target) == typeid(PointerTarget)) {
            if (node.WorldRect().Intersection(window) == window) break;
        } else if (const UIDifference* difference = DifferenceAround(node)) {
            if (!difference->WasFounded()) targets.Differences.push_back(&node);
        } else if (const auto* button = node.Get<UIButtonBase>(); !button || button->IsInteractable()) {
            targets.Controls.push_back(&node);
        }
    }
    return targets;
}

std::optional<Vec2> SpotOn(const Node& node, RandomStream& random) {
    Engine& engine = Engine::Current();
    const Rect shown = node.WorldRect().Intersection(engine.Root().WorldRect());
    if (shown.IsEmpty()) return std::nullopt;
    // Tries a random spot away from the edges, then the centre. The list is built before the loop,
    // so both random numbers are drawn whichever spot succeeds.
    for (const Vec2 spot : {shown.At({random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)}), shown.Center()}) {
        const PointerTarget* hit = engine.Scene().HitTest(spot);
        // The hit has to be the node itself; a target on a child of it does not count.
        if (hit && &hit->Root() == &node) return spot;
    }
    return std::nullopt;
}

}  // namespace keeneye
