/*
 * Shows the popups that open, interrupt and end a match. Openings are fed with made-up rivals and
 * need no match to be played. The results come from a match that is started and won first, since
 * they read the round and level data it leaves in DynamicData. Most popups go through
 * ExhibitPopup, which opens the same record again for each language.
 */
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/gallery/gallery.h"
#include "game/match/match_popups.h"
#include "game/match/players.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_popup_manager.h"
#include "support/match_player.h"

namespace keeneye {
namespace {

using enum UIpopupType;

// `settle` is how long the popup runs before it is looked at; 0s catches it as it opens.
void ExhibitPopup(GameDriver& game, const std::string& name, UIpopupType type, const std::any& record, Seconds settle) {
    Exhibit(game, name, [&] {
        Entry::Popups().ShowPopup(type, record, 1, nullptr, nullptr, 0s, sorting::kIntroPopups);
        game.Advance(settle);
    });
}

TEST(Gallery, TheOpeningsOfAMatch) {
    GameDriver game{PlayerAtLevel(6)};
    const LevelPtr level = Entry::Content().Profile.CurrentLevel();
    std::vector<UserData> rivals;
    MakeUpRivals(rivals, kBracketPlaces - 1);
    // The assignment yields the stored container itself, so the loop below fills PastWinners[0] in
    // place: the player at slot 0 and the rivals from slot 1 on.
    auto& entrants = Entry::DynamicData().PastWinners[0] = {{0, PlayerCard()}};
    for (int slot = 1; const UserData& rival : rivals) entrants[slot++] = rival;

    ExhibitPopup(game, "intro_duel", DUEL_POPUP, UIDuelPopupData{level, rivals[0]}, 1.4s);
    // Set on the level that the later records carry too, so the duel above is shown without the
    // flag and the bracket below with it.
    level->IsRare = true;
    ExhibitPopup(game, "intro_dropout", DROPOUT_POPUP, UIDropoutPopupData{level, rivals[0], rivals[1]}, 1.4s);
    ExhibitInOtherWindows(game, "intro_dropout");
    ExhibitPopup(game, "opponent_search", FIND_OPPONENTS_POPUP, FindOpponentData{LevelType::Tournament, rivals[0]}, 0s);
    // The exhibit has left the search popup open, and the wait goes on from there until the
    // nickname shows.
    game.WaitFor("FindOpponents/nickname");
    game.Advance(1s);
    game.Screenshot("opponent_found");
    ExhibitPopup(game, "bracket_1", CHAMPIONSHIP, UIChampionshipPopupData{level, 1}, 3.8s);
    ExhibitInOtherWindows(game, "bracket_1");
}

TEST(Gallery, TheOffersAndResultsOfAMatch) {
    GameDriver game{
        PlayerAtLevel(2).WithRules(kSlowBots).With([](auto& player) { player.has_free_timer_reset = false; })};
    ExhibitPopup(game, "wait", WAIT_POPUP, UIWaitPopupData{5, 27}, 0.5s);
    // The last exhibit leaves its popup up, so it is closed before the match is started and
    // played.
    Entry::Popups().HideAll();
    MatchPlayer player{game};
    player.StartMatch();
    ExhibitPopup(game, "penalty", PENALTY_POPUP, {}, 0.3s);
    ExhibitPopup(game, "player_beaten", PLAYERBEATENPOPUP, {}, 0.3s);
    Entry::Popups().HideAll();
    player.WinMatch();

    const DynamicData& match = Entry::DynamicData();
    Exhibit(game, "round_result_duel", [&] {
        UIBasePopup* popup = Entry::Popups().ShowPopup(ROUND_RESULT, RoundResultPopupData{"duel_label", "1/1", 10, 2});
        // The popup does not play the round's end by itself here; the routine is started on it by
        // hand. The cast to a reference throws if the popup is no IRoundResultView, rather than
        // going on with a null.
        popup->StartRoutine(dynamic_cast<IRoundResultView&>(*popup).ShowEndRound(match.RoundData));
        game.Advance(1.6s);
    });
    const GirlData& girl = Entry::Content().Girls.front();
    ExhibitPopup(game, "game_result_win", GAME_RESULT,
                 UIGameResultPopupData{.IsWin = true, .LevelData = match.LevelData, .GirlData = girl}, 1.3s);
    // IsWin and LevelData are left at their defaults.
    ExhibitPopup(game, "game_result_lose", GAME_RESULT, UIGameResultPopupData{.GirlData = girl}, 1.3s);
}

}  // namespace
}  // namespace keeneye
