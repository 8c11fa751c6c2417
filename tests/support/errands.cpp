/*
 * Plays the menu errands by tapping scene paths through a SceneDriver. An errand ends right after
 * its last tap without waiting for the effect, except WatchStory, which taps on until the comic is
 * gone. ComeHome repeats TakeStepHome and checks the result with IsHome, reading the game's own
 * managers through Entry.
 */
#include "support/errands.h"

#include <algorithm>
#include <stdexcept>

#include "game/match/gameplay_manager.h"
#include "game/server/server_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/pupil.h"

namespace keeneye::errands {
namespace {

// Tried in this order; the first that can be tapped is the one taken.
constexpr std::string_view kWaysOn[] = {"Inform/confirm", "Penalty/confirm", "LeagueChange/confirm", "Comics/tap_zone",
                                        "Feedback/done",  "popups/close",    "Estate/back"};
constexpr Seconds kGlance = 0.25s;
/// The main screen takes a moment to bring up its news.
constexpr Seconds kRest = 1s;

// A tappable play button is not enough: reports to the server may still wait, or a popup may be
// up.
bool IsHome(const SceneDriver& game) {
    return game.CanTap("Main/play") && !Entry::Game().IsBusy() && !Entry::Server().HasWaitingReports() &&
           Entry::Popups().CurrentPopups().empty();
}

void TakeStepHome(SceneDriver& game) {
    const auto* way = std::ranges::find_if(kWaysOn, [&](std::string_view path) { return game.CanTap(path); });
    // An unfinished tutorial goes before any way on, even when one can be tapped.
    if (Entry::IsGameLoaded() && !Entry::Tutorial().IsTutorialFullComplete()) {
        Pupil{game}.Finish();
    } else if (way != std::end(kWaysOn)) {
        game.Tap(*way);
    } else if (MatchPlayer player{game}; player.CanPlay()) {
        player.FindNext();
    }
    game.Advance(kGlance);
}

}  // namespace

void BuyPresent(SceneDriver& game) {
    game.TapWhenReady("Main/gifts");
    game.TapWhenReady("Gifts/gift_1/buy");
}

void BreakMoneybox(SceneDriver& game) {
    game.TapWhenReady("Main/moneybox");
    game.TapWhenReady("Moneybox/open");
}

void WatchVideo(SceneDriver& game) {
    game.TapWhenReady("Main/ad");
}

void UpgradeHouse(SceneDriver& game) {
    game.TapWhenReady("Main/estate");
    game.TapWhenReady("house/pointer");
    game.TapWhenReady("Vanity/buy");
}

void PickGold(SceneDriver& game) {
    game.TapWhenReady("Main/estate");
    game.TapWhenReady("Estate/golden_tree");
}

void WatchStory(SceneDriver& game) {
    game.TapWhenReady("Main/estate");
    game.TapWhenReady("Estate/comics_character");
    game.WaitFor("Comics");
    for (int taps = 0; game.Shows("Comics"); ++taps) {
        // Taps 0 to 200 go through, so the error comes when the comic still shows after 201 of
        // them.
        if (taps > 200) throw std::runtime_error("The story has no end");
        game.TapWhenReady("Comics/tap_zone");
    }
}

void ComeHome(SceneDriver& game) {
    const Seconds deadline = Time::Real() + 3min;
    // The rest has to be unbroken: four looks in a row, 0.25s apart, make up the second, and one
    // that finds the game busy starts the count again.
    for (Seconds rested{0}; rested < kRest; rested = IsHome(game) ? rested + kGlance : 0s) {
        if (Time::Real() > deadline) throw std::runtime_error("There is no way to the main screen");
        TakeStepHome(game);
    }
}

}  // namespace keeneye::errands
