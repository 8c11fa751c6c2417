/*
 * Shows the championship bracket at the start of a round, and after the last one with its
 * champion. The winners of each round live in `DynamicData` and so outlast the popup, which adds
 * the newest round and then draws the columns from that record. Drawing also collects the tokens
 * that have just won, and these travel to the next column once the board has opened. A countdown
 * follows unless the champion is known, and then the popup confirms itself.
 */
#include "game/match_ui/popups/championship/ui_championship_popup.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/match_popups.h"
#include "game/match/players.h"
#include "game/match_ui/popups/championship/ui_championship_animation.h"
#include "game/match_ui/popups/championship/ui_championship_user_view.h"
#include "game/match_ui/popups/ui_start_countdown.h"

namespace keeneye {
namespace {

using State = ChampionshipUserState;

constexpr Seconds kTravelTime = 5.5s, kPunchTime = 1.2s;
constexpr int kCountdownSeconds = 5;

/// Who is still in at the start of a round, by their place in the column before.
std::map<int, UserData>& Entrants(int round) {
    return Entry::DynamicData().PastWinners[round];
}

/// The same, by their place in the round's own column.
std::vector<UserData> InColumn(int round) {
    std::vector<UserData> column;
    // The map runs in ascending slot order and the gaps close up: winners from slots 0, 3 and 5
    // take places 0, 1 and 2.
    for (const auto& [slot, user] : Entrants(round)) column.push_back(user);
    return column;
}

// Taken by value, so the routine keeps its own copy while it is suspended. The random wait keeps
// the tokens from setting off all at once.
Routine Travel(ChampionshipViewAndWay place) {
    co_await WaitRealtime(Seconds(Random().Value()));
    co_await tween::Scale(*place.View, 1.1f, 0.2s);
    co_await tween::Scale(*place.View, 1, 0.1s);
    place.Way->MoveToNextWaypoint();
}

}  // namespace

void UIChampionshipPopup::OnInit() {
    _round = Data<UIChampionshipPopupData>().Round;
    StartRoutine(Play());
}

Routine UIChampionshipPopup::Play() {
    // The order matters: `SetStates` reads the winners generated here and overrides states that
    // `SetIcons` has set, and `Move` needs the list that `SetStates` fills.
    GenerateWinners();
    SetIcons();
    SetStates();
    co_await _animation->StartPlayback();
    _confetti->SetActive(_round == kChampionColumn);
    co_await Move();
    if (_round < kChampionColumn) {
        co_await ShowPlayerAndOpponent();
        _timer->SetActive(true);
        co_await _timer->StartCountdown(kCountdownSeconds);
    }
    OnConfirm();
}

void UIChampionshipPopup::GenerateWinners() {
    if (_round == 1) {
        // Nobody has been knocked out yet, so the whole starting field enters the first column.
        Entrants(1) = Entrants(0);
        return;
    }
    const std::vector<UserData> before = InColumn(_round - 1);
    // The player is always in, at slot 0, so the draw below starts with pair 1.
    std::map<int, UserData> winners{{0, PlayerCard()}};
    for (int pair = 1; pair < std::ssize(GetViewsByRound(_round)); ++pair) {
        // Pair n starts at slot 2n of the column before, to which a random offset is added; for
        // pair 1 the base is 2. A slot beyond the end of a short column yields no winner.
        const int slot = 2 * pair + Random().Range(0, 2);
        if (slot < std::ssize(before)) winners[slot] = before[slot];
    }
    Entrants(_round) = std::move(winners);
}

void UIChampionshipPopup::SetIcons() {
    for (const ChampionshipViewAndWay& place : _usersViews) place.View->SetState(State::Place, false);
    // After the first round the newest column stays empty, for the winners to travel to.
    for (int round = 1; round <= std::max(1, _round - 1); ++round) {
        const std::vector<UserData> users = InColumn(round);
        const std::vector<ChampionshipViewAndWay> places = GetViewsByRound(round);
        for (std::size_t n = 0; n < std::min(users.size(), places.size()); ++n) {
            places[n].View->SetIconAndNickname(users[n]);
            // Place 0 is drawn as the player, which fits the slot that `GenerateWinners` reserves.
            places[n].View->SetState(n == 0 ? State::Player : State::ActiveBot, _round != kChampionColumn);
        }
    }
}

void UIChampionshipPopup::SetStates() {
    for (int round = 1; round < _round; ++round) {
        for (int n = 0; const ChampionshipViewAndWay& place : GetViewsByRound(round)) {
            // A place has won if its index is a key among the next round's entrants. The index
            // advances inside this test, so the test must run exactly once for each place.
            if (!Entrants(round + 1).contains(n++)) {
                place.View->SetState(State::Loser, false);
            } else if (round < _round - 1) {
                place.View->SetState(State::Winner, false);
            } else {
                // The token itself is about to leave, so the mark is a separate view under the
                // way's root. Only the column just before the current one gets here: with `_round`
                // 3 that is column 2, while column 1 is already settled.
                place.Way->Root()
                    .Add<UIChampionshipUserView>("winner_mark", {}, {}, round)
                    .SetState(State::Winner, false);
                _viewsToMove.push_back(place);
            }
        }
    }
}

Routine UIChampionshipPopup::Move() {
    // In the first round nobody travels, and this skips the long wait.
    if (_viewsToMove.empty()) co_return;
    for (const ChampionshipViewAndWay& place : _viewsToMove) {
        place.View->Root().BringToFront();
        StartRoutine(Travel(place));
    }
    // A fixed time, not a wait for the routines to end, so it has to cover the random delay, the
    // scaling and the way itself.
    co_await WaitRealtime(kTravelTime);
}

/// The first two tokens of the newest column, which from the second round on have just travelled there.
Routine UIChampionshipPopup::ShowPlayerAndOpponent() {
    // From the second round on, the newest column's own views are still blank places, and the
    // tokens standing there are views of the column before.
    const std::vector<ChampionshipViewAndWay> newest = _round == 1 ? GetViewsByRound(1) : _viewsToMove;
    for (std::size_t n = 0; n < std::min<std::size_t>(2, newest.size()); ++n) {
        Node& token = *newest[n].View;
        tween::Punch(token, token.Scale, Vec2(0.2f), kPunchTime, 2);
    }
    co_await Wait(kPunchTime);
}

std::vector<ChampionshipViewAndWay> UIChampionshipPopup::GetViewsByRound(int round) const {
    std::vector<ChampionshipViewAndWay> places = _usersViews;
    // `erase_if` keeps the order of the rest, and callers depend on it: the index in the result is
    // the place in the column.
    std::erase_if(places, [round](const auto& place) { return place.View->ChampionshipRound != round; });
    return places;
}

}  // namespace keeneye
