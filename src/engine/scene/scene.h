#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace keeneye {

class PointerTarget;

/// The tree of nodes: it runs the components' hooks, and knows what is drawn, and therefore hit, on top of what.
class Scene {
public:
    Scene();

    /// As large as the window, in canvas units.
    Node& Root() { return *_root; }

    void Update();
    void LateUpdate();
    /// Frees what was destroyed during this frame.
    void EndFrame();
    void SendFocus(bool focused);
    void SendQuit();

    /// A hurried frame makes no more glyphs for what is not seen yet than it has time for. `again` paints the same
    /// frame once more, after pictures came in: what waits to be shown may be ready now, but is given no more time.
    void Draw(Painter& painter, bool hurried = false, bool again = false);
    /// Keeps the node and all in it out of sight until every picture that it draws can be drawn at its own size, so
    /// that nothing shows before its content. From the next frame on it is painted unseen, as it will be once shown
    /// whole, even what in it is transparent or of no size yet: that asks for those pictures and draws its glyphs, for
    /// a few frames at most. It is hit as ever.
    void ShowWhenReady(Node& node);
    /// Whether something waits to be shown. The window then keeps the frame before, which has what went away meanwhile.
    bool HasUnready() const { return !_unready.empty(); }
    /// The topmost target at a world position, or null.
    PointerTarget* HitTest(Vec2 position);

    /// A node with running components, as it is placed now.
    struct PlacedNode {
        const Node* node;
        /// In world space, cut by the clips above it.
        Rect bounds;
        float alpha;
        bool draws;
    };
    /// Every node with running components, in drawing order from the bottom up.
    std::vector<PlacedNode> PlacedNodes();

    /// Frees every node at once, without any hook.
    void Clear();

private:
    friend class Component;
    friend class Node;

    /// What a node inherits.
    struct Placement {
        Affine toWorld;
        Rect rect;
        Rect clip;
        float alpha = 1;
        bool catchesPointer = true;
        int order = 0;
        bool unready = false;
        /// As `toWorld`, but for what waits to be shown, where it will be once shown.
        Affine toWorldWhenShown;
    };

    /// A node with running components on or below it. Its own are a range of `_running`.
    struct Shown {
        const Node* node;
        std::size_t parent, firstComponent, componentCount;
        Placement placement;
    };

    /// Brings `_shown` and `_running` up to date.
    void Collect();
    void Collect(const Node& node, std::size_t parent);
    std::span<Component* const> ComponentsOf(const Shown& shown) const;
    void StartRunning();
    /// Works out every placement, and the drawing order.
    void Place();
    /// Paints what waits to be shown, and shows it when it is ready. True when anything was shown.
    bool Rehearse(const Painter& painter, bool hurried, bool again);

    std::unique_ptr<Node> _root;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;

    // The tree as flat lists, parents first. Walking the tree itself is a chain of cache misses, so that is done only
    // after a component has been switched or a node has changed its place in it.
    bool _treeChanged = true;
    std::vector<Shown> _shown;
    std::vector<Component*> _running;

    /// The components of the pass that is under way, whose hooks may change the tree.
    std::vector<Component*> _pass;
    std::vector<Ref<Node>> _unready;
    int _rehearsals = 0;
    /// Set from when something is asked to wait until the frame's first rehearsal, and then while that frame lasts.
    bool _justAsked = false, _postponed = false;
    Painter _rehearsal;
    platform::DrawList _rehearsalList;

    /// Sorting orders, each with an index into `_shown`.
    std::vector<std::pair<int, std::size_t>> _drawingOrder;
};

}  // namespace keeneye
