#pragma once

#include "engine/input/pointer_target.h"
#include "engine/widgets/layout_group.h"

namespace keeneye {

/// A window onto a larger content node that is dragged, flung and wheeled along one axis.
class ScrollView : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis) : _axis(axis) {}
    /// With a content that lays its children out and sizes itself to them.
    ScrollView(Axis axis, const LayoutGroup::Rules& layout) : _axis(axis), _layout(layout) {}

    /// Hangs from the top, or the left, of the view. Its size is what can be scrolled through.
    Node& Content() const { return *_content; }

    /// How far the view has moved into the content, from its start.
    float Offset() const;
    float MaxOffset() const;
    /// Stops any motion.
    void SetOffset(float offset);
    /// The offset that brings a node of the content to the middle of the view, as far as the ends allow.
    float OffsetToCenter(const Node& item) const;
    bool IsDragging() const { return _dragging; }

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void Build() override;
    void LateUpdate() override;

private:
    /// The part of a movement of the content that goes further into it.
    float Along(Vec2 movement) const { return _axis == Axis::Vertical ? movement.y : -movement.x; }
    void Place(float offset);

    Axis _axis;
    std::optional<LayoutGroup::Rules> _layout;
    Ref<Node> _content;
    bool _dragging = false;
    float _draggedThisFrame = 0;
    float _velocity = 0;
};

}  // namespace keeneye
