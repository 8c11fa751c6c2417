#pragma once

#include <memory>
#include <vector>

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

    void Draw(Painter& painter);
    /// The topmost target at a world position, or null.
    PointerTarget* HitTest(Vec2 position);

    /// Frees every node at once, without any hook.
    void Clear();

private:
    friend class Component;
    friend class Node;

    /// A shown node, with all that it inherits worked out.
    struct Placed {
        Node* node;
        Affine toWorld;
        Rect rect;
        Rect clip;
        float alpha;
        bool catchesPointer;
        int order;
    };

    void CollectRunning(const Node& node);
    void StartRunning();
    void Flatten();
    void Flatten(Node& node, const Placed& parent);

    std::unique_ptr<Node> _root;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;

    /// In tree order. It is collected anew only after a component has been switched or a node has moved.
    std::vector<Component*> _running;
    bool _runningChanged = false;

    // Kept between frames for their capacity.
    std::vector<Placed> _placed;
    std::vector<std::pair<int, std::size_t>> _drawingOrder;
};

}  // namespace keeneye
