/*
 * Places the figures, avatars and badges that the result panels animate. The positions given here
 * are starting points for the playback, which reads some of them back, so moving a figure also
 * changes its path.
 */
#include "engine/skeleton/skeleton.h"
#include "game/ads/ads_offer.h"
#include "game/match_ui/popups/game_result/league_animation.h"
#include "game/match_ui/popups/game_result/result_panels.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

// The avatar starts at 140, and the happy endings enlarge it to 200.
UIProfileIcon& PlayerAvatar(Node& panel) {
    auto& avatar = panel.Add<UIProfileIcon>("avatar", At(0, -80), Vec2(140));
    avatar.ShowPlayer();
    return avatar;
}

}  // namespace

void UIHousePanel::Build() {
    kit::Backdrop(Root());
    _bg = stagecraft::Figure(Root(), "result_rays", {0, 60}, 1.6f);
    _house = stagecraft::Figure(Root(), "result_house", {0, 130}, 1.1f);
    _icon = PlayerAvatar(Root());
    // The win flight starts from here, and its apex is worked out from this position. The single
    // ending puts the cup elsewhere before it is seen.
    _cup = stagecraft::Figure(Root(), "result_cup", {560, 120});
    // This is where the badge comes to rest; it moves itself out of view when it awakes.
    _league = Root().Add<LeagueAnimation>("league_badge", At(anchor::TopRight, -300, -110));
}

void UILosePanel::Build() {
    kit::Backdrop(Root());
    _lightning = stagecraft::Figure(Root(), "result_lightning", {0, 60});
    _bg = stagecraft::Figure(Root(), "result_storm", {0, 60});
    _cupLoser = stagecraft::Figure(Root(), "result_cup_loser", {0, -180});
    _icon = PlayerAvatar(Root());
    _cupWinner = stagecraft::Figure(Root(), "result_cup", {560, -180});
    _adsButton = Root().Add<AdsOffer>("ads_offer", At(560, -300), AdsOffer::kSize, AdsType::Defeat);
    // It waits for the end of the strike.
    _adsButton->SetActive(false);
}

void UIGameResultLevelElement::Build() {
    Root().Size = {520, 84};
    Root().AddComponent<kit::Plate>(kit::Cream, kRound);
    // The label stops 220 short of the right edge, which leaves room for the score.
    _levelLabel = kit::Text(Root(), "round", Stretch(40, 0, 220, 0), {}, kit::Ink(42).Aligned(anchor::Left));
    _scoreLabel = kit::Counter(Root(), "score", "medal_icon", At(anchor::Right, -102, 0), 184);
}

}  // namespace keeneye
