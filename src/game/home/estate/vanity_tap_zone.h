#pragma once

#include "game/ui/buttons.h"

namespace keeneye {

/// A tap area that forwards its click and its press to the thing of the estate that it belongs to.
class VanityTapZone final : public UIButtonBase {
public:
    /// Either callback may be absent.
    void Init(Action onClickCallback, Action onMouseDownCallback) {
        _onClickCallback = std::move(onClickCallback);
        _onMouseDownCallback = std::move(onMouseDownCallback);
    }

    void OnPressStart() {
        if (_onMouseDownCallback) _onMouseDownCallback();
    }
    void OnPointerDown(const PointerEvent&) override { OnPressStart(); }

private:
    void OnClick() override {
        if (_onClickCallback) _onClickCallback();
    }

    Action _onClickCallback, _onMouseDownCallback;
};

}  // namespace keeneye
