#pragma once

#include "engine/core/object.h"

namespace keeneye {

class Node;
class Painter;
struct Rect;

/// A piece of behaviour or look on a node. The node owns it and calls its hooks.
class Component : public Object {
public:
    /// The node that this component sits on. Not yet there in the constructor: use `Build` or `Awake`.
    Node& Root() const { return *_node; }
    /// So that a component can be passed wherever its node is meant, as a parent above all.
    operator Node&() const { return *_node; }

    /// Shows or hides the node, with everything on and in it.
    void SetActive(bool active) const;

    /// A disabled component is not updated, drawn or hit.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is shown.
    bool IsActiveAndEnabled() const { return _running; }

    /// Destroys this component alone at the end of the frame; `Root().Destroy()` takes the node too.
    void DestroyComponent();

protected:
    /// Makes the component's own child nodes. Runs first, as the component is added.
    virtual void Build() {}
    /// Right after `Build`, whether the node is shown or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component is first updated or drawn.
    virtual void Start() {}
    virtual void Update() {}
    /// After this frame's tweens and routines; children before their parents.
    virtual void LateUpdate() {}
    /// `rect` is the node's, in the space that the painter is set to.
    virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) {}
    /// For what is not seen yet: makes ahead what `Draw` will need, such as glyphs, but no more than `budget` new
    /// glyphs, which it takes from there. True when all is ready. By default it simply draws.
    virtual bool Prepare(Painter& painter, const Rect& rect, int& /*budget*/) {
        Draw(painter, rect);
        return true;
    }
    virtual void OnDisable() {}
    /// At the end of the frame in which destruction was asked for. Not called when the engine shuts down.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    void UpdateRunning();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
};

}  // namespace keeneye
