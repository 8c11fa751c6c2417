/*
 * Scrolls a content node by its position, which is the only record of the offset. Drags move it at
 * once, while the wheel only adds speed. LateUpdate then does one of three things: it measures the
 * speed of a drag, springs back from beyond an end, or lets a fling run out.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace keeneye {
namespace {

// Rates are per second.
constexpr float kFriction = 5;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 12;
constexpr float kOverdragShare = 0.35f;
// The distance that a notch travels, nearly: OnWheel makes it a speed of 150 * 5 = 750, which
// friction brings to rest.
constexpr float kWheelNotch = 150;

}  // namespace

void ScrollView::Build() {
    const Vec2 start = _axis == Axis::Vertical ? anchor::Top : anchor::Left;
    Root().Clips = true;
    _content = Root().AddChild("content", At(start, 0, 0).Pivoted(start));
    // MaxOffset reads the content's size, so the layout has to fit it whatever the given rules
    // say.
    if (_layout) _content->AddComponent<LayoutGroup>(*_layout).Layout.FitSize = true;
}

float ScrollView::Offset() const {
    return Along(_content->Position);
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = _content->Size - Root().LocalRect().Size();
    return std::max(0.f, _axis == Axis::Vertical ? excess.y : excess.x);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    Place(offset);
}

float ScrollView::OffsetToCenter(const Node& item) const {
    // The layout otherwise runs only in LateUpdate, so an item added in this frame would not have
    // its place yet.
    if (auto* layout = _content->Get<LayoutGroup>()) layout->Rebuild();
    Affine toView = item.ToParent(item.Parent()->LocalRect());
    // The item must be below this view's node, since the walk up ends only there.
    for (const Node* node = item.Parent(); node != &Root(); node = node->Parent()) {
        toView = node->ToParent(node->Parent()->LocalRect()) * toView;
    }
    return std::clamp(Offset() + Along(Root().LocalRect().Center() - toView * item.LocalRect().Center()), 0.f,
                      MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Affine toLocal = Root().ToWorld().Inverse();
    const bool beyondAnEnd = Offset() < 0 || Offset() > MaxOffset();
    // A delta is a movement, not a point, so the origin that the transform adds is taken off
    // again.
    const float step = Along(toLocal * event.Delta - toLocal.Origin) * (beyondAnEnd ? kOverdragShare : 1);
    _draggedThisFrame += step;
    Place(Offset() + step);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    // A fling travels its speed over the friction.
    _velocity += (notches.x - notches.y) * kWheelNotch * kFriction;
    return true;
}

void ScrollView::LateUpdate() {
    const auto elapsed = static_cast<float>(Time::RealDelta().count());
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (elapsed <= 0) return;
    const auto decay = [elapsed](float rate) { return std::exp(-rate * elapsed); };

    const float inside = std::clamp(Offset(), 0.f, MaxOffset());
    if (_dragging) {
        // The speed is smoothed over the frames, so that a fling does not hang on the last frame
        // of the drag alone.
        _velocity = Lerp(dragged / elapsed, _velocity, decay(kVelocitySmoothing));
    } else if (inside != Offset()) {
        // The decay alone would never quite arrive, so the last unit is jumped.
        SetOffset(std::abs(Offset() - inside) < 1 ? inside : Lerp(inside, Offset(), decay(kSpringBack)));
    } else if (_velocity != 0) {
        // The exact distance under friction in this time, so a fling goes equally far at any frame
        // rate.
        const float wanted = Offset() + _velocity * (1 - decay(kFriction)) / kFriction;
        Place(std::clamp(wanted, 0.f, MaxOffset()));
        // A place other than the wanted one means that the clamp met an end, which stops the
        // fling.
        _velocity = wanted != Offset() || std::abs(_velocity) < kRestingSpeed ? 0 : _velocity * decay(kFriction);
    }
}

void ScrollView::Place(float offset) {
    _content->Position = _axis == Axis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0);
}

}  // namespace keeneye
