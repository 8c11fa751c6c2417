/*
 * Shows the match screen in play: with its menus and lock, with a passing note, and with a player
 * who is behind. MatchPlayer brings a real match to the wanted moment, and the screen is then
 * checked in place, since it is no popup that Exhibit would close. States that pass by themselves
 * are caught by waiting on what is visible. MissWithin serves the last test, which needs a tap
 * that is sure to count as a miss.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/scene.h"
#include "game/frame/localization_manager.h"
#include "game/gallery/crowding.h"
#include "game/gallery/gallery.h"
#include "game/match/match_views.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/hud/ui_gameplay_lock.h"
#include "game/match_ui/screen/picture/ui_picture.h"
#include "support/match_player.h"
#include "support/test_http.h"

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

    // From here the picture is taken in the language that the exhibit above ended with.
    game.Tap("Game/settings");
    game.Advance(0.6s);
    game.Screenshot("match_settings");
    ExhibitInOtherWindows(game, "match_settings");
    game.Tap("Game/quests");
    game.Advance(0.6s);
    Exhibit(game, "match_lock_and_menus", [&] {
        // Called anew for each language, so the lock is put up after the language has changed.
        PublishedLevel().View()->EnableMissPenalty(5, nullptr);
        game.Step();
    });
    ExhibitInOtherWindows(game, "match_lock_and_menus");
}

TEST(Gallery, TheNoteOfAHintWhoseAnswerIsLost) {
    GameDriver game{PlayerAtLevel(12).WithRules(kSlowBots).With([](auto& player) { player.coins = 1000; })};
    // The reply to this request is cut off below on purpose, so its error must not fail the test.
    game.AllowError("/api/open_hint/");
    MatchPlayer player{game};
    player.StartMatch();
    // The hint is paid for and the profile that would show it waits, so the same hint is asked for again and again.
    game.platform.http.Intercept("/api/profile/", platform::Reply::Held());
    game.platform.http.Intercept("/api/open_hint/", platform::Reply::Cut());
    // Goes through the languages without Exhibit, whose overlap check runs in English alone and
    // leaves effects out. Three languages in four windows make twelve rounds.
    for (const auto language :
         {LocalizationLanguage::Czech, LocalizationLanguage::German, LocalizationLanguage::English}) {
        Entry::Locale().ChangeLocalizationLanguage(language);
        InEveryWindow(game, [&](std::string_view shape) {
            game.Tap("Game/hint");
            // Being shown is not enough: the note is checked once it is fully opaque.
            game.WaitUntil([&] { return game.Shows("floating_tooltip") && game.At("floating_tooltip").Alpha == 1; });
            const std::string name = Format("{0}/{1}/match_hint_note", shape, LanguageCode(language));
            EXPECT_THAT(CrowdedNodes(), testing::IsEmpty()) << name << " as it comes";
            game.Screenshot(name);
            game.Advance(1.2s);
            EXPECT_THAT(CrowdedNodes(), testing::IsEmpty()) << name << " as it goes";
            // The next round must start without a note, or its wait would be met at once by this
            // one.
            game.WaitUntil([&] { return !game.Shows("floating_tooltip"); });
        });
    }
}

/// A spot in that rectangle where a tap is a miss.
Vec2 MissWithin(const Rect& area) {
    constexpr int kSteps = 12;
    for (int x = 0; x <= kSteps; ++x) {
        for (int y = 0; y <= kSteps; ++y) {
            // Steps through the rectangle in twelfths, both edges included, which makes 13 x 13 =
            // 169 spots. For example, x = 3 and y = 6 give a quarter of the width and half of the
            // height.
            const Vec2 spot = area.At(Vec2(x, y) / static_cast<float>(kSteps));
            const PointerTarget* target = Engine::Current().Scene().HitTest(spot);
            const Node* copy = target ? target->Root().Parent() : nullptr;
            // What the tap would hit must be the background of a picture: its parent holds the
            // UIPicture, and that picture names this very node as its background. A spot where
            // something else takes the tap is passed over, as is one with no target or no parent.
            if (copy && copy->Get<UIPicture>() && &copy->Get<UIPicture>()->GetBGTransform() == &target->Root())
                return spot;
        }
    }
    throw std::runtime_error("No spot to miss on");
}

TEST(Gallery, TheMatchScreenOfAPlayerWhoFallsBehind) {
    constexpr int kDropoutOfThree = 3;
    GameDriver game{PlayerAtLevel(kDropoutOfThree).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    const auto isLast = [&] {
        const float y = game.At("scoreboard/row_0").Position.y;
        // The player's row is compared with itself too, so this has to be >= and not >. A row
        // level with it does not stop it from counting as last.
        return std::ranges::all_of(game.At("scoreboard").Children(), [&](Node* row) { return row->Position.y >= y; });
    };
    game.WaitUntil([&] { return game.Shows("hint_pointer") && isLast(); }, 60s, "the player to fall behind");
    // Pauses the users with an ID above 0 and leaves the one with ID 0 running while the windows
    // are gone through.
    for (GameUser* user : PublishedLevel().Users()) {
        if (user->ID > 0) user->Session().Pause(PauseReason::Offer);
    }
    ExhibitInOtherWindows(game, "match_behind");

    // The third miss in a row lands under the lock's words, and its cross stays under the lock.
    player.Miss(2);
    const Node& words = *Ref(game.Get<UIGameplayLock>("Game").Root().Find("warnings_left"));
    constexpr Vec2 kMiddleOfTheWords{240, 40};
    // The spot is looked for only now, after the two misses, so that the hit test sees the screen
    // as the tap will find it.
    game.TapAt(MissWithin(Rect::Around(words.WorldRect().Center(), kMiddleOfTheWords)));
    // Ends the test if no lock came up, as the checks below would then say nothing about a cross
    // under it.
    ASSERT_TRUE(game.Shows("miss_lock"));
    game.Step(6);
    EXPECT_THAT(CrowdedNodes(), testing::IsEmpty());
    game.Screenshot("match_third_miss");
}

}  // namespace
}  // namespace keeneye
