/*
 * Tells swipes from clicks, and passes pointer events on to a scroll view as well as to a
 * callback. The flag `_swiped` links the two handlers of the detector: once a drag has counted as
 * a swipe, further drags and the click are ignored while it is set.
 */
#include "game/ui/widgets/gestures.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace keeneye {

void SwipeDetector::Initialize(SwipeCallback swipeCallback, PointerCallback clickCallback) {
    _swipeCallback = std::move(swipeCallback);
    _clickCallback = std::move(clickCallback);
}

void SwipeDetector::OnPointerClick(const PointerEvent& event) {
    if (!_swiped && _clickCallback) _clickCallback(event);
}

void SwipeDetector::OnDrag(const PointerEvent& event) {
    const Vec2 moved = (event.Position - event.PressPosition) * Engine::Current().PixelsPerUnit();
    const Vec2 distance{std::round(std::abs(moved.x)), std::round(std::abs(moved.y))};
    // Both comparisons are strict, so an exact diagonal is no swipe. With a threshold of 20 each
    // way, 40 right and 10 up is a swipe to the right.
    const bool vertical = distance.y > distance.x && distance.y > _threshold.y;
    const bool horizontal = distance.x > distance.y && distance.x > _threshold.x;
    if (_swiped || !(vertical || horizontal)) return;

    _swiped = true;
    using enum SwipeDirection;
    if (_swipeCallback) _swipeCallback(vertical ? (moved.y > 0 ? Up : Down) : (moved.x > 0 ? Right : Left), event);
}

void PelboEventHandler::Forward(const PointerCallback& callback, void (PointerTarget::*handler)(const PointerEvent&),
                                const PointerEvent& event) {
    // The scroll view is served first, and the callback runs even when there is none.
    if (PointerTarget* scroll = Root().Get<ScrollView>()) (scroll->*handler)(event);
    if (callback) callback(event);
}

}  // namespace keeneye
