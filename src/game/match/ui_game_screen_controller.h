#pragma once

#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/ui/ui_base_controller.h"

namespace keeneye {

/// The controller of the in-match screen. Its window is a `UIBaseWindow<UIGameScreenController>` and an `IGameView`,
/// registered with `WhenHidden::Destroy`, since every match needs a new one.
class UIGameScreenController final : public UIBaseController {
protected:
    void InitWindow(Node& window) override {
        Ref(window.Get<UIBaseWindow<UIGameScreenController>>())->Initialize(this);
        // The room that the player came from makes way before the pictures are decoded.
        Entry::Resources().UnloadSoon();
    }
};

}  // namespace keeneye
