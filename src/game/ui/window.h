#pragma once

#include <stdexcept>

#include "engine/scene/node.h"

namespace keeneye {

class IClosable {
public:
    virtual void Close() = 0;

protected:
    virtual ~IClosable() = default;
};

/// A screen's window or a popup.
class IWindow : public Component, public IClosable {
public:
    /// Reads the game's data again. Called after every answer that changed it.
    virtual void Refresh() = 0;
};

/// The window of a screen. Its node fills the canvas.
template <class TController>
class UIBaseWindow : public IWindow {
public:
    /// Called once, after `Build` and before the window is first shown.
    virtual void Initialize(TController* controller) {
        if (!controller) throw std::invalid_argument("Can't initialize window without controller!");
        Controller = controller;
    }

    void Close() final { ShowPreviousWindow(); }
    virtual void ShowPreviousWindow() {}

protected:
    Ref<TController> Controller;
};

}  // namespace keeneye
