#pragma once

#include "game/ui/buttons.h"

namespace keeneye {

enum class ToggleMode {
    MASK = 0,   ///< The panel is uncovered from its pivot sideways. It must clip its children.
    SCALE = 1,  ///< It springs out of its pivot.
};

/// A button that opens and closes a panel. A tap on the way turns the panel back from where it is.
class UIGameWindowToggle final : public SimpleButton {
public:
    static constexpr Seconds ANIMATION_TIME = 0.5s;

    /// Closes the panel.
    UIGameWindowToggle(Node& panel, ToggleMode mode);

    /// The two panels open in one place: either closes the other as it opens, and `resting`, which is there while
    /// both are closed, makes way for them.
    static void ShareRoom(UIGameWindowToggle& one, UIGameWindowToggle& other, Node& resting);

protected:
    void OnClick() override;

private:
    void Turn(bool shown);
    Tween Animate();

    Ref<Node> _background;
    Ref<UIGameWindowToggle> _other;
    Ref<Node> _resting;
    ToggleMode _mode;
    float _openWidth;
    bool _shown = false;
    Tween _showTween;
};

}  // namespace keeneye
