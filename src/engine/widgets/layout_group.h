#pragma once

#include "engine/scene/node.h"

namespace keeneye {

/// Places its node's shown children in a row, a column or a grid, by their sizes, in every frame.
class LayoutGroup : public Component {
public:
    /// More than any row has.
    static constexpr int kEndless = 1 << 20;

    struct Rules {
        /// Children to a line; a full line starts the next one below it.
        int PerLine = kEndless;
        Vec2 Spacing{0};
        /// Where the children sit in the rectangle, and how they line up with each other; see `anchor`.
        Vec2 Align = anchor::Center;
        Vec2 Padding{0};
        /// Sizes the node to its children, as the content of a scroll view needs.
        bool FitSize = false;
    };

    explicit LayoutGroup(const Rules& rules) : Layout(rules) {}

    Rules Layout;

    /// Lays out now, for a caller that needs the positions before the end of the frame.
    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }

private:
    std::vector<Node*> _shown;
    std::vector<Vec2> _lineSizes;
};

/// Left to right.
constexpr LayoutGroup::Rules Row(float spacing, Vec2 align = anchor::Center) {
    return {.Spacing = {spacing, 0}, .Align = align};
}

/// Top to bottom.
constexpr LayoutGroup::Rules Column(float spacing, Vec2 align = anchor::Top) {
    return {.PerLine = 1, .Spacing = {0, spacing}, .Align = align};
}

constexpr LayoutGroup::Rules Grid(int columns, Vec2 spacing, Vec2 align = anchor::Top) {
    return {.PerLine = columns, .Spacing = spacing, .Align = align};
}

}  // namespace keeneye
