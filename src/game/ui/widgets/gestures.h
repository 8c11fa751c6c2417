/*
 * Two pointer targets turn the events of a node into callbacks. Both claim drags. One keeps a flag
 * for the length of a press, and a threshold for each axis. The other holds one callback for each
 * kind of event and sends them through a single function, which gets the callback together with
 * the matching `PointerTarget` member.
 */
#pragma once

#include <functional>

#include "engine/input/pointer_target.h"

namespace keeneye {

using PointerCallback = std::function<void(const PointerEvent&)>;

enum class SwipeDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };

/// Tells a swipe from a tap. One press reports one or the other.
class SwipeDetector final : public PointerTarget {
public:
    using SwipeCallback = std::function<void(SwipeDirection, const PointerEvent&)>;

    void Initialize(SwipeCallback swipeCallback, PointerCallback clickCallback);
    /// In window pixels.
    void SetThresholds(int horizontal, int vertical) { _threshold = {horizontal, vertical}; }

    // Cleared at the press and not at the release, so a swipe in one press has no bearing on the
    // next.
    void OnPointerDown(const PointerEvent&) override { _swiped = false; }
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 _threshold{150};
    bool _swiped = false;
    SwipeCallback _swipeCallback;
    PointerCallback _clickCallback;
};

/// Hands the pointer events of its node to callbacks, and on to a scroll view that is added to the node after it.
class PelboEventHandler final : public PointerTarget {
public:
    struct InitializeCallbacks {
        PointerCallback OnUp, OnDown, OnBeginDrag, OnDrag, OnEndDrag;
    };

    // Replaces the whole set: a callback left out here is empty afterwards, even if an earlier
    // call gave one.
    void Initialize(InitializeCallbacks callbacks) { _callbacks = std::move(callbacks); }

    void OnPointerDown(const PointerEvent& event) override {
        Forward(_callbacks.OnDown, &PointerTarget::OnPointerDown, event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        Forward(_callbacks.OnUp, &PointerTarget::OnPointerUp, event);
    }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override {
        Forward(_callbacks.OnBeginDrag, &PointerTarget::OnBeginDrag, event);
    }
    void OnDrag(const PointerEvent& event) override { Forward(_callbacks.OnDrag, &PointerTarget::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override {
        Forward(_callbacks.OnEndDrag, &PointerTarget::OnEndDrag, event);
    }

private:
    // `handler` names a base member, but a call through it is virtual, so the receiver's own
    // override runs.
    void Forward(const PointerCallback& callback, void (PointerTarget::*handler)(const PointerEvent&),
                 const PointerEvent& event);

    InitializeCallbacks _callbacks;
};

}  // namespace keeneye
