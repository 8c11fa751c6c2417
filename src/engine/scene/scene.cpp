#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/draw/painter.h"
#include "engine/input/pointer_target.h"

namespace keeneye {

Scene::Scene() : _root(std::make_unique<Node>(*this, nullptr, "scene")) {
    _root->Size = kReferenceCanvas;
}

void Scene::Update() {
    StartRunning();
    for (Component* component : _running) {
        if (component->_running) console::Contain([&] { component->Update(); });
    }
}

void Scene::LateUpdate() {
    StartRunning();
    for (std::size_t i = _running.size(); i-- > 0;) {
        if (_running[i]->_running) console::Contain([&] { _running[i]->LateUpdate(); });
    }
}

void Scene::EndFrame() {
    const auto sayFarewell = [](Component& component) {
        if (std::exchange(component._awake, false)) console::Contain([&] { component.OnDestroy(); });
    };
    // A farewell may destroy more, so this goes round until nothing is left.
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            sayFarewell(*component);
            Component* const doomed = component.Get();
            std::erase_if(doomed->_node->_components, [&](const auto& held) { return held.get() == doomed; });
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (!node) continue;
            for (Component* component : node->GetAllInChildren<Component>()) sayFarewell(*component);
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
        console::Contain([&] { component->OnApplicationQuit(); });
    }
}

void Scene::Draw(Painter& painter) {
    Flatten();
    for (const auto& [order, index] : _drawingOrder) {
        const Placed& placed = _placed[index];
        if (placed.alpha <= 0) continue;
        painter.SetState(placed.toWorld, placed.alpha, placed.clip);
        for (const auto& component : placed.node->_components) {
            if (component->_running) console::Contain([&] { component->Draw(painter, placed.rect); });
        }
    }
}

PointerTarget* Scene::HitTest(Vec2 position) {
    Flatten();
    for (std::size_t i = _drawingOrder.size(); i-- > 0;) {
        const Placed& placed = _placed[_drawingOrder[i].second];
        if (!placed.catchesPointer || !placed.clip.Contains(position)) continue;
        for (const auto& component : placed.node->_components) {
            auto* target = component->_running ? dynamic_cast<PointerTarget*>(component.get()) : nullptr;
            if (target && target->Covers(placed.toWorld.Inverse() * position, placed.rect)) return target;
        }
    }
    return nullptr;
}

void Scene::Clear() {
    _root->MarkTreeDying();
    _root.reset();
}

void Scene::CollectRunning(const Node& node) {
    for (const auto& component : node._components) {
        if (component->_running) _running.push_back(component.get());
    }
    for (const auto& child : node._children) {
        if (child->_activeInHierarchy) CollectRunning(*child);
    }
}

void Scene::StartRunning() {
    if (!std::exchange(_runningChanged, false)) return;
    _running.clear();
    CollectRunning(*_root);
    for (Component* component : _running) {
        if (component->_running && !std::exchange(component->_started, true)) {
            console::Contain([&] { component->Start(); });
        }
    }
}

void Scene::Flatten() {
    _placed.clear();
    _drawingOrder.clear();
    const Rect canvas = _root->LocalRect();
    Flatten(*_root, {nullptr, Affine{}, canvas, canvas, 1, true, 0});
    if (!std::ranges::is_sorted(_drawingOrder)) std::ranges::sort(_drawingOrder);
}

void Scene::Flatten(Node& node, const Placed& parent) {
    Placed placed{&node,
                  parent.toWorld * node.ToParent(parent.rect),
                  node.LocalRectIn(parent.rect),
                  parent.clip,
                  parent.alpha * node.Alpha,
                  parent.catchesPointer && node.CatchesPointer,
                  node.SortingOrder.value_or(parent.order)};
    if (placed.toWorld.Determinant() == 0) return;
    if (node.Clips) placed.clip = placed.clip.Intersection(placed.toWorld.Bounds(placed.rect));

    if (!node._components.empty()) {
        _drawingOrder.emplace_back(placed.order, _placed.size());
        _placed.push_back(placed);
    }
    for (const auto& child : node._children) {
        if (child->_activeInHierarchy) Flatten(*child, placed);
    }
}

}  // namespace keeneye
