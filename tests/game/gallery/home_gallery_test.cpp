/*
 * Shows the main screen, its rooms and the popups opened from it. The tests write the player's
 * data first and then move about by tapping the screen's own buttons, so the order of the taps
 * decides which room or popup the helpers see. Popups are opened again for each language, since
 * Exhibit closes them in between.
 */
#include "game/data/content.h"
#include "game/gallery/gallery.h"
#include "game/home/quests/ui_quests_popup.h"

namespace keeneye {
namespace {

using backend::Player;

GameSetup SettledPlayer() {
    return PlayerAtLevel(12).With([](Player& player) {
        player.games_played = 11;
        player.coins = 1240;
        player.stars = 48;
        player.box_coins = 65;
        player.girls = {{1, 3, {1, 3}}};
    });
}

TEST(Gallery, TheMainScreen) {
    GameDriver game{SettledPlayer()};
    game.Advance(2s);
    // Nothing needs to be brought up: the main screen is no popup, so it stays when Exhibit closes
    // those.
    Exhibit(game, "main", [] {});
    ExhibitInOtherWindows(game, "main");
    game.Tap("Main/next_room");
    Exhibit(game, "room_locked", [&] { game.Advance(0.2s); });
}

TEST(Gallery, EveryRoomWithAllItsPresents) {
    GameDriver game{PlayerAtLevel(12)};
    game.EditPlayer([](Player& player) {
        // Both lists are emptied first, so that they hold just what the content lists, with no
        // entry twice.
        player.rooms.clear();
        player.girls.clear();
        for (const RoomData& room : Entry::Content().Rooms) {
            player.rooms.push_back(room.Id);
            for (const int girl : room.Girls) {
                std::set<int> presents;
                for (const ServerPresent& present : Entry::Content().FindGirl(girl)->Presents) {
                    presents.insert(present.id);
                }
                player.girls.push_back({girl, 5, presents});
            }
        }
    });
    game.Advance(2s);
    while (game.Shows("Main/previous_room")) game.Tap("Main/previous_room");
    // The taps above have gone back to the first room, so the first pass must not tap. With three
    // rooms there are two taps, and the pictures are room_1 to room_3.
    for (std::size_t room = 0; room < Entry::Content().Rooms.size(); ++room) {
        if (room > 0) game.Tap("Main/next_room");
        game.Advance(0.5s);
        game.Screenshot(Format("room_{0}", room + 1));
        ExhibitInOtherWindows(game, Format("room_{0}", room + 1));
    }
}

TEST(Gallery, GiftsMoneyboxAndQuests) {
    GameDriver game{SettledPlayer()};
    const auto exhibit = [&](const std::string& name, const std::string& button) {
        Exhibit(game, name, [&] {
            game.TapWhenReady(button);
            game.Advance(0.6s);
        });
    };
    exhibit("gifts", "Main/gifts");
    exhibit("moneybox", "Main/moneybox");
    // Edited between two exhibits of the same popup, so the moneybox is shown at 65 coins and then
    // at 100.
    game.EditPlayer([](Player& player) {
        player.box_coins = 100;
        player.quest = {.day = 9, .progress = {{21, 4}, {30, 120}, {60, 1}}};
    });
    exhibit("moneybox_full", "Main/moneybox");
    exhibit("quests", "Main/quests");

    // The counter that the day's coins fly to, as they set off.
    game.Get<UIQuestsPopup>("Quests").TakeRewardAnimation(50, nullptr);
    // The quests popup is still open from the exhibit before, which the animation's lookup by name
    // relies on.
    game.WaitFor("Quests/balance");
    game.Advance(0.6s);
    game.Screenshot("quests_counter");
    ExhibitInOtherWindows(game, "quests_counter");
    // Nor does it stand over the screen's own counters, which it would be taken for.
    InEveryWindow(game, [&](std::string_view shape) {
        // Compared by hand because CrowdedNodes leaves out what is hidden behind a popup. The
        // rectangles are read anew in each window, as a resize may move them.
        const Rect tab = game.At("Quests/balance").WorldRect();
        for (const char* counter : {"Main/stars", "Main/coins"})
            EXPECT_TRUE(tab.Intersection(game.At(counter).WorldRect()).IsEmpty()) << counter << " in " << shape;
    });
}

}  // namespace
}  // namespace keeneye
