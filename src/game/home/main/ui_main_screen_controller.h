#pragma once

#include "game/ui/ui_base_controller.h"

namespace keeneye {

/// Opens the main screen, and tells it whether the next match is to start at once.
class UIMainScreenController final : public UIBaseController {
public:
    /// The argument that asks for that.
    static constexpr const char* kInstantGame = "instant_game";

    bool InstantNewGame() const { return _instantNewGame; }
    void SendData(const ScreenArguments& args) override;

protected:
    void InitWindow(Node& window) override;
    void OnHideWindow() override;
    void OnDestroyWindow() override;

private:
    bool _instantNewGame = false;
};

}  // namespace keeneye
