#include "support/game_driver.h"

namespace keeneye {
namespace {

TEST(MainScreen, Opens) {
    GameDriver game{PlayerAtLevel(12).With([](backend::Player& player) { player.games_played = 11; })};
    game.Advance(2s);
    game.Screenshot("main");
    game.Tap("Main/next_room");
    game.Screenshot("room_locked");
}

}  // namespace
}  // namespace keeneye
