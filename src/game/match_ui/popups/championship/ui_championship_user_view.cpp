/*
 * Shows one bracket token and walks it along its way. The state picks the cell, the icon and
 * whether the nickname is visible, and the icon moves to the centre when there is no name. A way
 * hands its token one waypoint at a time, and the end of each leg starts the next one.
 */
#include "game/match_ui/popups/championship/ui_championship_user_view.h"

#include "game/data/user_data.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr Seconds kLegTime = 1s, kLoserFade = 1s;
constexpr float kLoserAlpha = 0.5f;
// The 72 wide icon then covers -148 to -76 of the 320 wide token, just clear of the nickname,
// which starts at -66.
constexpr float kIconX = -112;

}  // namespace

void UIChampionshipUserView::Build() {
    Root().Size = kSize;
    _cell = stagecraft::Cell(Root(), "cell_bot");
    _icon = Root().Add<UIProfileIcon>("avatar", At(0, 4), Vec2(72));
    _nickname =
        kit::Text(Root(), "nickname", Stretch(94, 0, 16, 8), {}, kit::Ink(36).Aligned(anchor::Left).Shortened());
}

void UIChampionshipUserView::Init(const UserData& data, ChampionshipUserState state) {
    // The data goes first, because it turns the nickname on and sets the avatar. The state then
    // hides the name or replaces the icon where it has to.
    SetIconAndNickname(data);
    SetState(state, state == ChampionshipUserState::Player || state == ChampionshipUserState::ActiveBot);
}

void UIChampionshipUserView::SetIconAndNickname(const UserData& data) {
    ShowNickname(true);
    _nickname->SetText(data.Nickname);
    if (data.IconLoaded()) {
        _icon->SetSprite(data.IconSprite());
    } else {
        _icon->Initialize(data.IconID(), true);
    }
}

void UIChampionshipUserView::SetState(ChampionshipUserState state, bool setActiveNickname) {
    using enum ChampionshipUserState;
    ShowNickname(setActiveNickname);
    _cell->Sprite = kit::SpriteOf(state == Player ? "cell_player" : "cell_bot");
    // No other state brings the alpha back, so a faded token stays faded.
    if (state == Loser) tween::Fade(Root(), kLoserAlpha, kLoserFade);
    if (state == Winner) _icon->SetSprite(kit::SpriteOf("icon_winner"));
    if (state == Place) _icon->SetSprite(kit::SpriteOf("icon_place"));
}

void UIChampionshipUserView::ShowNickname(bool shown) {
    _nickname->SetActive(shown);
    _icon->Root().Position.x = shown ? kIconX : 0;
}

void UIChampionshipUserView::MoveTo(Vec2 worldPosition, Action onComplete) {
    tween::MoveWorld(Root(), worldPosition, kLegTime).OnComplete(std::move(onComplete));
}

void WayController::MoveToNextWaypoint(const Action& callback) {
    if (_nextWaypointIndex < _waypoints.size()) {
        // The way's own node does not travel with the token, so the waypoints keep their meaning
        // on every leg. The index advances before the leg ends. A leg takes 1 s whatever its
        // length, so a full way of three takes 3 s.
        _target->MoveTo(Root().ToWorld() * _waypoints[_nextWaypointIndex++], Guarded([this] { MoveToNextWaypoint(); }));
    } else if (callback) {
        callback();
    }
}

}  // namespace keeneye
