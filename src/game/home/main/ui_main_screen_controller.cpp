/*
 * Tells the home screen whether to start a match at once, and clears the ambient sound when its
 * window is hidden or destroyed.
 */
#include "game/home/main/ui_main_screen_controller.h"

#include "game/frame/entry.h"
#include "game/home/main/ui_main_screen.h"
#include "game/media/sound_manager.h"

namespace keeneye {

void UIMainScreenController::SendData(const ScreenArguments& args) {
    // Set anew by each call, so arguments without the word turn it off again.
    _instantNewGame = !args.empty() && args.front() == kInstantGame;
}

void UIMainScreenController::InitWindow(Node& window) {
    window.Get<UIMainScreen>()->Initialize(this);
}

void UIMainScreenController::OnHideWindow() {
    UIBaseController::OnHideWindow();
    Entry::Sound().ClearAmbient();
}

void UIMainScreenController::OnDestroyWindow() {
    Entry::Sound().ClearAmbient();
}

}  // namespace keeneye
