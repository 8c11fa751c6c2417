#pragma once

#include <string>

#include "game/ui/ui_base_controller.h"

namespace keeneye {

class SimpleButton;
class UIProgressBar;

enum class SplashScreenState { Loading, Login };

class UISplashScreenController final : public UIBaseController {
protected:
    void InitWindow(Node& window) override;
};

/// The title screen of every load. It shows the download of the main packs, and then signs in.
class UISplashScreen final : public UIBaseWindow<UISplashScreenController> {
public:
    void Initialize(UISplashScreenController* controller) override;
    void Refresh() override {}

    void SetVisualState(SplashScreenState state);
    static std::string RandomProgressText();

protected:
    void Build() override;

private:
    Routine UpdateLoadProgress();

    Ref<Node> _loadingTransform, _menuTransform;
    Ref<SimpleButton> _facebookButton, _playButton;
    Ref<UIProgressBar> _progressBar;
};

}  // namespace keeneye
