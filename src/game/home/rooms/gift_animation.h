#pragma once

#include "engine/scene/graphic.h"
#include "engine/tween/tween.h"

namespace keeneye {

/// The panel behind a present that flies in. It stays transparent, and starts to close as soon as it has opened, so
/// that the present has the stage to itself.
class GiftAnimation final : public Component {
public:
    /// `closeCallback` runs when the panel starts to close.
    Routine Show(Action closeCallback = nullptr);
    void SetColor(Color color) { _back->Tint = color; }

protected:
    void Build() override;

private:
    Routine Hide();

    Ref<Graphic> _back;
    Action _closeCallback;
    Tween _scaling;
};

}  // namespace keeneye
