/*
 * Checks what the rooms show for a given player: girls and their outfits, presents, locks, arrows
 * and music. The first tests set the player up, walk between rooms with the arrows and look nodes
 * up by name; the later ones feed in faulty numbers and content, or create a girl's view directly
 * and run its change of outfit. Outfits are read from the skeleton's skin, whose number is one
 * above the girl's progress, so progress 2 shows "S_3".
 */
#include <set>

#include "engine/assets/component_types.h"
#include "engine/core/json.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/data/content.h"
#include "game/home/rooms/girl_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_audio.h"
#include "support/match_player.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;

TEST(Rooms, ThePlayerCanLookOneRoomBeyondTheOpenOnes) {
    // Girl 1 has progress 2 and owns present 2 alone, hence skin "S_3" and a single present with
    // its shadow. Girl 2 has no record and stands in her first outfit, "S_1".
    GameDriver game{PlayerAtLevel(4).With([](Player& player) { player.girls = {{1, 2, {2}}}; })};
    EXPECT_EQ(game.Get<Skeleton>("room_1/girl_1").SkinName(), "S_3");
    EXPECT_EQ(game.Get<Skeleton>("room_1/girl_2").SkinName(), "S_1");
    EXPECT_TRUE(game.Shows("present_2") && game.Shows("shadow_2"));
    for (const char* hidden : {"present_1", "shadow_1", "room_lock", "previous_room"}) {
        EXPECT_FALSE(game.Shows(hidden)) << hidden;
    }

    game.Tap("Main/next_room");
    // The room beyond the open ones shows its lock but no girls, and there is no arrow to go
    // further.
    EXPECT_TRUE(game.Shows("room_2/room_lock"));
    for (const char* hidden : {"room_1", "girl_3", "next_room"}) EXPECT_FALSE(game.Shows(hidden)) << hidden;
    game.Tap("Main/previous_room");
    EXPECT_TRUE(game.Shows("room_1/girl_1"));
}

TEST(Rooms, EachOfTheNineHasItsGirlsPresentsAndMusic) {
    GameDriver game{PlayerAtLevel(95).With([](Player& player) {
        player.rooms = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        player.girls.clear();
        // Each girl gets three presents in a row: girl 1 has 1 to 3, girl 18 has 52 to 54. The
        // remainder takes progress through all values from 0 to 5.
        for (int id = 1; id <= 18; ++id) player.girls.push_back({id, id % 6, {3 * id - 2, 3 * id - 1, 3 * id}});
    })};
    EXPECT_FALSE(game.Shows("Main/next_room"));

    std::set<std::string> tunes;
    for (int room = 9; room >= 1; --room) {
        // Gives the room time to settle and its music time to change before the sounds are looked
        // at.
        game.Advance(2s);
        const std::string name = Format("room_{0}", room);
        EXPECT_EQ(game.At(name).GetAllInChildren<GirlView>().size(), 2u) << name;
        // Two girls with three presents each make six per room: room 1 holds 1 to 6, room 9 holds
        // 49 to 54.
        for (int id = 6 * room - 5; id <= 6 * room; ++id) EXPECT_TRUE(game.Shows(Format("present_{0}", id))) << id;
        for (const auto& playback : game.platform.audio.played) {
            // A looping sound that has not been stopped is the room's tune; one-shot sounds are
            // left out. As the set drops repeats, two rooms with the same tune would leave fewer
            // than nine.
            if (playback.loop && !playback.stopped) tunes.insert(playback.sound->file);
        }
        game.Screenshot("rooms/" + name);
        if (room > 1) game.Tap("Main/previous_room");
    }
    EXPECT_EQ(tunes.size(), 9u);
}

TEST(Rooms, TheLastOutfitsOpenTheSecondGirlAndThenTheNextRoom) {
    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots).With([](Player& player) { player.girls = {{1, 4, {}}}; })};
    // Wins one match and returns to the main screen, then hides whatever popups came up there, so
    // that the next taps reach the screen itself.
    const auto winAndComeHome = [&] {
        MatchPlayer player{game};
        player.StartMatch();
        player.WinMatch();
        game.TapWhenReady("GameResult/close");
        game.WaitFor("Main");
        game.Advance(1s);
        Entry::Popups().HideAll();
    };
    winAndComeHome();
    // The win moved girl 1 from progress 4 to 5, her last outfit. That opens girl 2, whose first
    // present is number 4.
    EXPECT_EQ(game.Get<Skeleton>("room_1/girl_1").SkinName(), "S_6");
    game.Tap("Main/gifts");
    EXPECT_TRUE(game.Shows("Gifts/gift_4/buy"));
    game.TapWhenReady("Gifts/close");

    // Index 1 is the record of girl 2, which the first win has added; without it, at() would
    // throw. She is put one step before her last outfit, so the next win completes the room.
    game.EditPlayer([](Player& player) { player.girls.at(1).progress = 4; });
    winAndComeHome();
    EXPECT_TRUE(game.Shows("room_2/girl_3"));
    EXPECT_TRUE(game.CanTap("Main/previous_room"));

    game.Restart();
    EXPECT_TRUE(game.Shows("room_2/girl_3"));
    game.TapWhenReady("Quests/close");  // The day's goals were reached on the way.
    game.Tap("Main/previous_room");
    EXPECT_EQ(game.Get<Skeleton>("room_1/girl_1").SkinName(), "S_6");
    EXPECT_EQ(game.Get<Skeleton>("room_1/girl_2").SkinName(), "S_6");
}

TEST(Rooms, SurviveNumbersThatNoIntegerHolds) {
    GameDriver game;
    // Only the progress in the server's answer is changed, so the rest of the profile still loads.
    // The edit has to be in place before the restart fetches it.
    game.platform.http.Intercept("/api/profile/", platform::Reply::Edited([](platform::HttpResponse& answer) {
                                     Json body = json::Parse(answer.body);
                                     for (Json& girl : body.at("profile").at("girls"))
                                         girl["progress"] = std::numeric_limits<int>::max();
                                     answer.body = json::Write(body);
                                 }));
    game.Restart();
    // Progress is held to 5, the last outfit. Counting one up from the largest int to get a skin's
    // number would overflow.
    EXPECT_EQ(Entry::Content().Profile.Girls.at(0).Progress, 5);

    const Json present = json::Parse(R"({"type": "GiftView", "giftId": 1e308, "girlId": 1})");
    Engine& engine = Engine::Current();
    // 1e308 is a valid JSON number and fits a double, but converting it to an integer type too
    // small for it is undefined in C++, so the component has to refuse it with an error.
    EXPECT_THROW(engine.ComponentTypes().Make(engine.Root().AddChild("present"), {present, Entry::BuiltIn()}),
                 json::Error);
}

TEST(Rooms, ShowWhatThereIsOfFaultyContent) {
    GameDriver game;
    Content& content = Entry::Content();
    content.Girls[2].ResourceId = "no_such_figure";
    // emplace_back returns the new element, so the room and the player's list of open rooms get
    // the same id, 10, in one step.
    content.Rooms[1].Id = content.Profile.Rooms.emplace_back(10);
    content.Rooms[1].Girls = {3, 4, 77};
    game.AllowError("no_such_figure");
    game.AllowError("can't show girl 77");
    game.AllowError("No room with id 10");

    game.Tap("Main/next_room");
    // One figure without a resource and one unknown girl must not keep girl 4 from being shown.
    EXPECT_TRUE(game.Shows("room_2/girl_4"));
    EXPECT_TRUE(game.CanTap("Main/previous_room"));
    EXPECT_EQ(game.platform.console.Count("No room with id 10"), 1);
}

TEST(GirlFigure, ChangesIntoTheOutfitAfterTheOneSheWasShownIn) {
    GameDriver game{PlayerAtLevel(4).With([](Player& player) { player.girls = {{1, 3, {}}}; })};
    const GirlData& record = *Entry::Content().FindGirl(1);
    const auto skeletonOf = [](const Ref<GirlView>& girl) { return girl->Root().GetInChildren<Skeleton>(); };

    // She is created at progress 2 although the player already has 3, as she looked before the
    // latest step. The change then leads to "S_4".
    const Ref<GirlView> girl = GirlView::Create(Entry::UI(), record, 2);
    EXPECT_EQ(skeletonOf(girl)->SkinName(), "S_3");
    const TrackEntryPtr surprise = skeletonOf(girl)->Current();
    EXPECT_FALSE(surprise->Loop);

    const RoutineHandle change = girl->StartRoutine(girl->Undress());
    game.Advance(0.3s);
    EXPECT_EQ(skeletonOf(girl)->SkinName(), "S_4");
    // The same track entry means that the animation runs on through the change of skin.
    EXPECT_EQ(skeletonOf(girl)->Current(), surprise) << "it is not restarted";
    EXPECT_FALSE(girl->Root().GetInChildren<ParticleSystem>()->Particles().empty());
    EXPECT_TRUE(change.IsRunning());
    // The skin has changed by 0.3 seconds, while the routine goes on and is over by 0.55.
    game.Advance(0.25s);
    EXPECT_FALSE(change.IsRunning());
    game.WaitUntil([&] { return skeletonOf(girl)->Current()->Loop; }, 5s, "her idling");

    const Ref<GirlView> finished = GirlView::Create(Entry::UI(), record, 5);
    // Progress 5 has no outfit after it, so the change has nothing to put on. Asking for "S_7" by
    // name reports an error and leaves "S_6" in place.
    finished->StartRoutine(finished->Undress());
    game.ExpectError("No skin 'S_7' in girl");
    finished->UpdateSkin("S_7", true);
    EXPECT_EQ(skeletonOf(finished)->SkinName(), "S_6");
}

TEST(GirlFigure, CanBePlacedByTheServersParameters) {
    GameDriver game;
    GirlData record = *Entry::Content().FindGirl(1);
    record.Parameters = {{.position_x = 30, .position_y = -40, .scale = 0.5f, .rotation = 180}};
    const Ref<GirlView> girl = GirlView::Create(Entry::UI(), record);
    girl->SetRotation(GirlViewPlace::Default);
    girl->SetScale(GirlViewPlace::Default, 3);
    girl->SetPosition();
    EXPECT_EQ(girl->Root().Position, Vec2(30, -40));
    // The scale of 3 is multiplied by the server's 0.5 to 1.5, and the rotation of 180 appears as
    // a mirrored x, hence -1.5.
    EXPECT_EQ(girl->Root().Scale, Vec2(-1.5f, 1.5f));
}

}  // namespace
}  // namespace keeneye
