/*
 * Plays a championship as a bracket in which the player meets one opponent per round. The bracket
 * is the shared table DynamicData::PastWinners, keyed by round and then by slot. The start
 * animation writes round 0, the championship popup adds the round it is opened for, and the
 * opponent is read from there once the popup has closed. CurrentRound links these steps: it goes
 * up as a round's result begins, so the next announcement and the winner's last bracket use the
 * raised number. The table is cleared at the end of the match.
 */
#include "game/match/modes/championship_controller.h"

#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/players.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/way_home.h"
#include "game/ui/popup_weights.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

namespace {

constexpr ModeStyle kStyle{.Title = "championship_label",
                           .ResultMode = GameResultPopupMode::SINGLE,
                           .ResultOrder = 0,
                           .ConfirmOverlayOrder = sorting::kLoadingOverlay,
                           .LeaveOverlayOrder = sorting::kLoadingOverlay,
                           .RefreshesMainScreen = false};

/// The player heads every round of the bracket, and meets whoever comes next.
const UserData& OpponentInRound(int round) {
    // Uses find, since indexing would add an empty round to the table and so change how the
    // bracket is drawn.
    const auto& bracket = Entry::DynamicData().PastWinners;
    const auto places = bracket.find(round);
    if (places == bracket.end() || places->second.size() < 2) {
        throw std::runtime_error(Format("The bracket has no opponent for round {0}", round));
    }
    // Takes the second entry in slot order, not the one with key 1. The reference points into the
    // table and must not be kept once the table changes.
    return std::next(places->second.begin())->second;
}

}  // namespace

ChampionshipController::ChampionshipController(LevelPtr level, bool isTest)
    : AbstractGameController(std::move(level), isTest, kStyle) {}

void ChampionshipController::TakeOpponents(std::vector<UserData> opponents) {
    // One opponent plays at a time, though the whole list is kept to fill the bracket.
    _level->OpponentsOnStart = 1;
    _level->Opponents = std::move(opponents);
}

Routine ChampionshipController::PlayGameStartAnimation() {
    // Eight places less the player's make seven rivals: the player takes slot 0 and the opponents
    // slots 1 to 7.
    MakeUpRivals(_level->Opponents, kBracketPlaces - 1);
    std::map<int, UserData> entrants{{0, PlayerCard()}};
    for (int slot = 1; const UserData& opponent : _level->Opponents) entrants[slot++] = opponent;
    // The rounds of an aborted championship go too: the bracket is drawn by how many rounds the table has.
    Entry::DynamicData().PastWinners = {{0, std::move(entrants)}};

    ShowOverlay(sorting::kLoadingOverlay);
    co_return;
}

Routine ChampionshipController::PlayStartRoundAnimation(Ref<IRoundData> round) {
    Entry::Popups().HideAll();
    if (CurrentRound == 1) {
        // Before the first bracket popup the table holds round 0 alone, so the opponent is taken
        // from there.
        const FindOpponentData search{LevelType::Tournament, OpponentInRound(0)};
        co_await Announce(UIpopupType::FIND_OPPONENTS_POPUP, search, sorting::kChampionshipPopups);
    }
    // Has to be awaited: the popup writes this round into the table, and SetOpponentsRoundData
    // reads it next.
    co_await Announce(UIpopupType::CHAMPIONSHIP, UIChampionshipPopupData{_level, CurrentRound},
                      sorting::kChampionshipPopups);
    StartMusicSoon();
    HideOverlayOverPictures(round);
}

void ChampionshipController::SetOpponentsRoundData(ILevelData& match) {
    // The first level is played without opponents, so there may be no bot to give a profile to.
    if (match.Users().size() > kFirstBotId) match.Users()[kFirstBotId]->SetUserData(OpponentInRound(CurrentRound));
}

Routine ChampionshipController::PlayEndRoundAnimation(Ref<IRoundData> round) {
    // From here the number means the round about to start: 2 after the first round, and one past
    // the final after the last.
    ++CurrentRound;
    co_await AbstractGameController::PlayEndRoundAnimation(round);
}

Routine ChampionshipController::PlayGameCompleteAnimation(Ref<ILevelData> match) {
    if (match->WinnerID() == kPlayerId) {
        // The result comes up as the bracket goes: between them lies only the final's result, its panel dropped away.
        Answer shown;
        // The callback cannot await, so the result runs as a routine of its own. The call names
        // the base class, as a plain one would come back to this override.
        auto showResult =
            Guarded([this, match] { StartRoutine(AbstractGameController::PlayGameCompleteAnimation(match)); });
        Entry::Popups().ShowPopup(
            UIpopupType::CHAMPIONSHIP, UIChampionshipPopupData{_level, CurrentRound}, weight::kAnnouncement,
            [showResult = std::move(showResult), done = shown.Yes()](UIBasePopup& popup) mutable {
                // The result is started before the answer resumes the waiting routine, which goes
                // on to clear the table.
                showResult();
                done(popup);
            },
            shown.No(), kAnnouncementRemoveDelay, sorting::kChampionshipPopups);
        // A bracket that went another way has shown nothing.
        if (!co_await shown) co_await AbstractGameController::PlayGameCompleteAnimation(match);
    } else {
        // A player who has not won gets the result without a last look at the bracket.
        co_await AbstractGameController::PlayGameCompleteAnimation(match);
    }
    Entry::DynamicData().PastWinners.clear();
}

}  // namespace keeneye
