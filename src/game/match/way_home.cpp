#include "game/match/way_home.h"

#include "engine/tween/tween.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"
#include "game/home/feedback/rate_us.h"
#include "game/home/main/ui_main_screen_controller.h"
#include "game/match/gameplay_manager.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

namespace {

constexpr Seconds kMainScreenDelay = 1s;

void OpenMainScreen(const WayHome& way) {
    // A start that failed during its intro never left the main screen, which must be built anew all the same.
    Entry::UI().HideAllWindows();
    IWindow* window = Entry::UI().GetWindow<UIMainScreenController>(
        way.StartsNextMatch ? ScreenArguments{UIMainScreenController::kInstantGame} : ScreenArguments{});
    if (window && way.RefreshesMainScreen) window->Refresh();
    if (!way.StartsNextMatch) RateUs::Check();
}

}  // namespace

void ShowOverlay(int sortingOrder) {
    Entry::UI().HideLoadscreen(true);
    Entry::UI().ShowLoadscreen(nullptr, sortingOrder);
}

void GoHome(const WayHome& way) {
    ShowOverlay(way.OverlayOrder);
    Entry::Bundles().UnloadLevel(*way.Level);
    tween::After(Entry::Game(), kMainScreenDelay, [way] { OpenMainScreen(way); }).InRealTime();
}

}  // namespace keeneye
