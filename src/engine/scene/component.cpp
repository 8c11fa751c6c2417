/*
 * Folds a component's own switch, its life and its node's visibility into one running state, and
 * calls `OnEnable` or `OnDisable` only when that state flips.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/scene/scene.h"

namespace keeneye {

void Component::SetActive(bool active) const {
    _node->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    if (!IsAlive()) return;
    MarkDying();
    // Already marked as dying, so this calls `OnDisable` now if it was running; `OnDestroy` waits
    // for the end of the frame.
    UpdateRunning();
    _node->_scene._doomedComponents.emplace_back(this);
}

void Component::UpdateRunning() {
    const bool running = _awake && _enabled && IsAlive() && _node->IsActiveInHierarchy();
    if (std::exchange(_running, running) == running) return;
    _node->_scene._treeChanged = true;
    console::Contain([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace keeneye
