/*
 * Places the active children in two passes: the first measures each line, the second sets
 * positions from those measures. The fit of the node to its children falls between the two, so
 * that the room is read from the new size.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>

namespace keeneye {

void LayoutGroup::Rebuild() {
    const auto perLine = static_cast<std::size_t>(std::max(Layout.PerLine, 1));
    _shown.clear();
    _lineSizes.clear();
    for (const auto& child : Root().StoredChildren()) {
        if (!child->IsActiveSelf()) continue;
        // Starts one spacing short, which the first child makes up: widths 10 and 20 with spacing
        // 5 give -5 + 15 + 25 = 35.
        if (_shown.size() % perLine == 0) _lineSizes.emplace_back(-Layout.Spacing.x, 0);
        _shown.push_back(child.get());
        Vec2& line = _lineSizes.back();
        line = {line.x + Layout.Spacing.x + child->Size.x, std::max(line.y, child->Size.y)};
    }

    Vec2 total{0, _lineSizes.empty() ? 0 : -Layout.Spacing.y};
    for (const Vec2 line : _lineSizes) total = {std::max(total.x, line.x), total.y + Layout.Spacing.y + line.y};
    if (Layout.FitSize) Root().Size += total + 2.f * Layout.Padding - Root().LocalRect().Size();

    // Positions count from the middle of the node.
    const Vec2 room = Root().LocalRect().Size() - 2.f * Layout.Padding;
    // The top edge of the block: room 100, total 40 and a middle align give 50 - 60 * 0.5 = 20.
    Vec2 pen{0, room.y / 2 - (room.y - total.y) * (1 - Layout.Align.y)};
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        const Vec2 line = _lineSizes[i / perLine];
        if (i % perLine == 0) {
            pen.x = -room.x / 2 + (room.x - line.x) * Layout.Align.x;
            pen.y -= line.y + (i > 0 ? Layout.Spacing.y : 0);
        }
        Node& child = *_shown[i];
        child.AnchorMin = child.AnchorMax = anchor::Center;
        child.Position = pen + Vec2(0, (line.y - child.Size.y) * Layout.Align.y) + child.Size * child.Pivot;
        pen.x += child.Size.x + Layout.Spacing.x;
    }
}

}  // namespace keeneye
