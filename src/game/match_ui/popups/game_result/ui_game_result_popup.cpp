/*
 * Fills the result popup from the match data. The outcome selects one set of sounds, texts and
 * sprites and the matching decoration, then the buttons, the medals and the girl are set up. The
 * reveal of the girl runs as a routine after the rest is in place.
 */
#include "game/match_ui/popups/game_result/ui_game_result_popup.h"

#include "game/frame/entry.h"
#include "game/home/rooms/girl_view.h"
#include "game/match/match_popups.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Seconds kRevealDelay = 0.2s;

/// The resource ids and keys in which a win and a loss differ.
struct Mood {
    // The values below are matched to these fields by position and all have the same type, so a
    // swapped pair would still compile.
    const char *Music, *Sound, *ButtonKey, *TitleKey, *TitleSprite, *BackSprite;
};

constexpr Mood kWin{"win_window_playback",        "win_windows",         "continue_label", "game_result_win_title",
                    "back_game_result_title_win", "back_game_result_win"};
constexpr Mood kLoss{"lose_windows_playback",       "lose_windows",         "retry_label", "game_result_lose_title",
                     "back_game_result_title_lose", "back_game_result_lose"};

}  // namespace

void UIGameResultPopup::OnInit() {
    const auto& info = Data<UIGameResultPopupData>();
    const Mood& mood = info.IsWin ? kWin : kLoss;
    Entry::Sound().PlayMusic(mood.Music);
    Entry::Sound().PlaySound(mood.Sound);
    _retryButtonText->SetLocalizationKey(mood.ButtonKey);
    _titleText->SetLocalizationKey(mood.TitleKey);
    _titleImage->Sprite = kit::SpriteOf(mood.TitleSprite);
    _backImage->Sprite = kit::SpriteOf(mood.BackSprite);
    info.IsWin ? DressForWin() : DressForLoss();

    // The outcome is copied into the handler, which runs long after this method's locals are gone.
    // The close button cancels even after a win.
    _retryButton->Initialize("tap_click", [this, isWin = info.IsWin] { isWin ? OnConfirm() : OnCancel(); });
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });

    // Without level data the medals count as 0. The encouragement then takes the place of the
    // counter, so exactly one of the two is visible.
    const int medals = info.LevelData ? info.LevelData->User().TotalScore() : 0;
    _totalScoreText->SetText(Format("+{0}", medals));
    _totalScoreGo->SetActive(medals > 0);
    _encouragement->SetActive(medals <= 0);

    _girlView = GirlView::Create(*_girlTransform, info.GirlData, info.GirlProgressAtStart);
    // There may be no girl to show, and the routine uses the view without a check of its own.
    if (_girlView) StartRoutine(ShowGirlUndress());
}

Routine UIGameResultPopup::ShowGirlUndress() {
    co_await WaitRealtime(kRevealDelay);
    co_await _girlView->Undress();
}

}  // namespace keeneye
