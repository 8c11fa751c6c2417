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

protected:
    void OnClick() override;

private:
    Tween Animate();

    Ref<Node> _background;
    ToggleMode _mode;
    float _openWidth;
    bool _shown = false;
    Tween _showTween;
};

}  // namespace keeneye
