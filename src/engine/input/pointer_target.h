#pragma once

#include "engine/scene/node.h"

namespace keeneye {

struct PointerEvent {
    Vec2 Position{0};       ///< In world space.
    Vec2 PressPosition{0};  ///< Where the pointer went down.
    Seconds PressTime{0};   ///< When it went down, in real time.
    Vec2 Delta{0};          ///< Since the last event.
};

/// Catches the pointer over its node's rectangle. As it stands it only keeps the pointer from what lies beneath.
///
/// Presses go to the topmost target. A drag or a turn of the wheel goes to that target or, when it does not take
/// them, to the nearest one around it that does; the press then ends without a click.
class PointerTarget : public Component {
public:
    /// `point` and `rect` are in the node's own space.
    virtual bool Covers(Vec2 point, const Rect& rect) const { return rect.Contains(point); }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still over this target.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// True when the turn was used.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace keeneye
