/*
 * Keeps the node tree: parents own their children, and the active and dying states are passed
 * downwards. Rectangles and transforms are worked out from the anchors on each call, climbing to
 * the root where needed. `Destroy` only marks, queues and hides a subtree, and the scene frees it
 * at the end of the frame. Moves go through `Detach`, which also tells the scene that its flat
 * lists are out of date.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace keeneye {

Node::Node(Scene& scene, Node* parent, std::string name)
    : Name(std::move(name)), _scene(scene), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {
    if (parent && !parent->IsAlive()) MarkDying();
}

Node::~Node() {
    // Newest first, so that everything goes before what it was built on.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

void Node::SetPlace(const Place& place, Vec2 size) {
    Position = place.Position;
    AnchorMin = place.AnchorMin;
    AnchorMax = place.AnchorMax;
    Pivot = place.Pivot;
    Size = size + place.ExtraSize;
}

Rect Node::LocalRect() const {
    // With equal anchors the parent's size is multiplied by zero, so the climb can stop here.
    return LocalRectIn(_parent && AnchorMin != AnchorMax ? _parent->LocalRect() : Rect{});
}

Rect Node::LocalRectIn(const Rect& parentRect) const {
    // In a parent 200 wide, anchors 0 and 1 with a `Size` of -20 give 180; a pivot of 0.5 then
    // puts the edges at -90 and 90.
    const Vec2 size = parentRect.Size() * (AnchorMax - AnchorMin) + Size;
    return {-size * Pivot, size * (1.f - Pivot)};
}

Affine Node::ToParent(const Rect& parentRect) const {
    return Affine::From(parentRect.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot) + Position, Rotation, Scale);
}

Affine Node::ToWorld() const {
    return _parent ? _parent->ToWorld() * ToParent(_parent->LocalRect()) : Affine{};
}

void Node::SetWorldPosition(Vec2 position) {
    // Adds the distance from the present origin to the target, both in the parent's space, so the
    // anchors need no undoing. The root stays where it is.
    if (_parent) Position += _parent->ToWorld().Inverse() * position - ToParent(_parent->LocalRect()).Origin;
}

void Node::SetActive(bool active) {
    _active = active;
    UpdateActive();
}

void Node::Destroy() {
    // Keeps a node from being queued twice, and a child from being queued when its parent already
    // is.
    if (!IsAlive()) return;
    MarkTreeDying();
    _scene._doomedNodes.emplace_back(this);
    SetActive(false);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) {
        if (child->IsAlive()) children.push_back(child.get());
    }
    return children;
}

Node* Node::Find(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Breadth first: the list grows while it is walked. Dying children are left out with all below
    // them.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (!child->IsAlive()) continue;
            if (child->Name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::SetParent(Node& parent) {
    if (!IsAlive()) return;
    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    if (!parent.IsAlive()) MarkTreeDying();
    UpdateActive();
}

// The index counts the siblings without this node, dying ones included: A in A, B, C moved to 1
// gives B, A, C. Too large an index means the top.
void Node::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void Node::BringToFront() {
    SetSiblingIndex(_parent->_children.size());
}

Node& Node::AddChild(std::string name, const Place& place, Vec2 size) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(_scene, this, std::move(name)));
    child.SetPlace(place, size);
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before `Build`, which may need `Root()`. `_awake` follows only after `Awake`, so
    // `OnEnable` cannot come early even if those hooks switch the component or its node.
    added._node = this;
    if (!IsAlive()) added.MarkDying();
    added.Build();
    added.Awake();
    added._awake = true;
    added.UpdateRunning();
    return added;
}

// Needs a parent, so it is not for the root. The caller owns the result; dropping it frees the
// node.
std::unique_ptr<Node> Node::Detach() {
    _scene._treeChanged = true;
    auto& siblings = _parent->_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) {
        // From a living node this skips dying children; from a dying one it visits them, as the
        // scene needs for their `OnDestroy`.
        if (child->IsAlive() == IsAlive()) child->ForEachComponent(visit);
    }
}

void Node::MarkTreeDying() {
    MarkDying();
    for (const auto& component : _components) component->MarkDying();
    for (const auto& child : _children) child->MarkTreeDying();
}

void Node::UpdateActive() {
    const bool active = _active && IsAlive() && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this value alone, so when it is unchanged nothing below can change
    // either.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // By index: a hook may add components and children.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->UpdateRunning();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActive();
}

}  // namespace keeneye
