/*
 * Builds a badge with two alternative contents, a progress bar and a star bonus, of which a
 * slide-in shows one.
 */
#include "game/match_ui/popups/game_result/league_animation.h"

#include "engine/core/format.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void LeagueAnimation::Build() {
    Root().Size = {480, 112};
    Root().AddComponent<kit::Plate>(kit::Cream, kRound);
    kit::Icon(Root(), "trophy", At(anchor::Left, 68, 0), 84);
    _nonleague = Root().AddChild("nonleague", At(44, 0));
    _progress = kit::ProgressBar(*_nonleague, {}, 320);
    _league = Root().AddChild("league", At(44, 0));
    _bonusLabel = kit::Text(*_league, "bonus", At(-50, 0), {160, 90}, kit::Ink(68));
    kit::Icon(*_league, "star", At(76, 2), 84);
}

void LeagueAnimation::Awake() {
    constexpr float kOutOfView = 500;
    // The place from the layout is kept as the target of the slide, so the badge must be placed
    // before this runs, and initialized only after it.
    _initPos = Root().Position;
    Root().Position.y += kOutOfView;
}

void LeagueAnimation::InitializeNonLeague(float current, int total) {
    _progress->SetText(Format("{0}/{1}", current, total));
    // The text is set at once, but the bar fills only when the badge has arrived: 3 of 5 reads
    // "3/5" and fills to 0.6. The total must not be zero.
    SlideIn(false).OnComplete([this, share = current / static_cast<float>(total)] { _progress->SetProgress(share); });
}

void LeagueAnimation::InitializeLeague(int bonus) {
    _bonusLabel->SetText(Format("+{0}", bonus));
    SlideIn(true);
}

Tween LeagueAnimation::SlideIn(bool inLeague) {
    _league->SetActive(inLeague);
    _nonleague->SetActive(!inLeague);
    return tween::Move(Root(), _initPos, 0.4s).SetEase(Ease::OutBack);
}

}  // namespace keeneye
