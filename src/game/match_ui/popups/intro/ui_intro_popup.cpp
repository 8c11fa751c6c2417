/*
 * Fills the opening popups of a match from the data they are shown with, then counts down and
 * confirms without a tap. The duel and the dropout fill their own opponents' cards and hand the
 * rest to the shared Announce. Announce also starts the countdown, so it comes last in each
 * OnInit.
 */
#include "game/match_ui/popups/intro/ui_intro_popup.h"

#include "engine/core/format.h"
#include "game/match/match_popups.h"
#include "game/match/players.h"
#include "game/match_ui/popups/intro/ui_duel_user_view.h"
#include "game/match_ui/popups/ui_picture_rows.h"
#include "game/match_ui/popups/ui_start_countdown.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

constexpr int kCountdownSeconds = 5;

}  // namespace

void UIIntroPopup::Appear() {
    // Hidden first, so that the fade to 1 has something to cover.
    Root().Alpha = 0;
    _fade = tween::Fade(Root(), 1, kFadeTime);
}

void UIIntroPopup::Announce(const LevelStaticData& level, const std::vector<int>& differences) {
    _back->SetActive(!level.IsRare);
    _rareBack->SetActive(level.IsRare);
    _player->Initialize(PlayerCard(), false);
    _pictureConditionText->SetText(Format("{0}", differences.size()));
    // The first picture's count stands for the whole match. The list must not be empty, as at(0)
    // throws on an empty one.
    _differencesConditionText->SetText(Format("{0}", differences.at(0)));
    _stageProgresses->Show(differences);
    StartRoutine(CountDownAndConfirm());
}

Routine UIIntroPopup::CountDownAndConfirm() {
    co_await _countdown->StartCountdown(kCountdownSeconds);
    OnConfirm();
}

void UIDuelPopup::OnInit() {
    const auto& data = Data<UIDuelPopupData>();
    _opponent->Initialize(data.Opponent, true);
    // A duel shows every picture like its first.
    const std::vector<int> differences = DifferencesByPicture(data.Level->Rounds.at(0));
    // Counts of 5, 7 and 6 are announced as 5, 5 and 5.
    Announce(*data.Level, std::vector(differences.size(), differences.at(0)));
}

void UIDropoutPopup::OnInit() {
    const auto& data = Data<UIDropoutPopupData>();
    _opponent1->Initialize(data.Opponent1, true);
    _opponent2->Initialize(data.Opponent2, true);
    Announce(*data.Level, DifferencesByPicture(data.Level->Rounds.at(0)));
}

}  // namespace keeneye
