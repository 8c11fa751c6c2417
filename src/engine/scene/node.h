#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/place.h"

namespace keeneye {

class Scene;

/// A named rectangle in the scene tree. It owns its components and its children, which draw on top of it in order.
class Node final : public Object {
public:
    Node(Scene& scene, Node* parent, std::string name);
    ~Node() override;

    std::string Name;

    /// The pivot's offset from the anchor.
    Vec2 Position{0};
    /// Added to the span between the anchors: simply the size, for a node that does not stretch.
    Vec2 Size{0};
    Vec2 AnchorMin = anchor::Center, AnchorMax = anchor::Center;
    /// The point of the rectangle that is positioned, and scaled and rotated about.
    Vec2 Pivot = anchor::Center;
    Vec2 Scale{1};
    /// Degrees, counter-clockwise.
    float Rotation = 0;

    // These four apply to the node and everything in it.
    float Alpha = 1;
    /// False lets the pointer through.
    bool CatchesPointer = true;
    bool Clips = false;
    /// Draws, and is hit, above everything of a lower order, wherever it stands in the tree.
    std::optional<int> SortingOrder;
    /// Set on what comes up under the player's fingers: from this moment of real time, or from when the node is shown
    /// if that is later, the node and all in it take only a press that she meant for them (see `Input::TakesPress`).
    std::optional<Seconds> GuardsPressesFrom;

    void SetPlace(const Place& place, Vec2 size = Vec2(0));
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine ToParent(const Rect& parentRect) const;
    /// World space is the canvas: origin in the middle of the window, y up, canvas units.
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().Origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// Painted unseen, until its content is ready, see `Scene::ShowWhenReady`.
    bool IsWaitingToShow() const { return _unready; }
    /// The moment of real time at which it stopped waiting to be shown.
    Seconds ShownAt() const { return _shownAt; }

    bool IsActiveSelf() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Hides the node and ends its routines and tweens now; frees it and its children at the end of the frame.
    void Destroy();
    void DestroyChildren();

    Node* Parent() const { return _parent; }
    /// A copy, without the children that are being destroyed.
    std::vector<Node*> Children() const;
    /// The first node of that name below this one, nearest first; null when there is none.
    Node* Find(std::string_view name) const;
    /// Keeps the local placement, and goes on top of its new siblings.
    void SetParent(Node& parent);
    /// 0 draws first, beneath its siblings.
    void SetSiblingIndex(std::size_t index);
    void BringToFront();

    Node& AddChild(std::string name, const Place& place = {}, Vec2 size = Vec2(0));

    /// Constructs a `T`, then calls its `Build`, `Awake` and `OnEnable`.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// A new child with one component.
    template <class T, class... Arguments>
    T& Add(std::string name, const Place& place = {}, Vec2 size = Vec2(0), Arguments&&... arguments) {
        return AddChild(std::move(name), place, size).AddComponent<T>(std::forward<Arguments>(arguments)...);
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Every `T` on and below this node, shown or not, in drawing order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The children as they are stored, for loops that run every frame and change nothing in the tree.
    const std::vector<std::unique_ptr<Node>>& StoredChildren() const { return _children; }

private:
    friend class Component;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void MarkTreeDying();
    void UpdateActive();

    Scene& _scene;
    Node* _parent;
    bool _active = true;
    bool _activeInHierarchy;
    bool _unready = false;  ///< Painted out of sight, see `Scene::ShowWhenReady`.
    Seconds _shownAt{0};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
};

}  // namespace keeneye
