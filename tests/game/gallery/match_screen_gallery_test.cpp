#include "game/gallery/gallery.h"
#include "game/match/match_views.h"
#include "game/match/state/level_state.h"
#include "support/match_player.h"

namespace keeneye {
namespace {

TEST(Gallery, TheMatchScreen) {
    GameDriver game{PlayerAtLevel(12).With([](auto& player) { player.coins = 100; })};
    MatchPlayer player{game};
    player.StartMatch();
    player.FinishPicture();
    player.Find(2);
    game.Tap("Game/hint");
    game.Advance(4.6s);
    Exhibit(game, "match", [&] { game.Step(); });
    ExhibitInOtherWindows(game, "match");

    game.Tap("Game/settings");
    game.Tap("Game/quests");
    game.Advance(0.6s);
    Exhibit(game, "match_lock_and_menus", [&] {
        PublishedLevel().View()->EnableMissPenalty(5, nullptr);
        game.Step();
    });
}

}  // namespace
}  // namespace keeneye
