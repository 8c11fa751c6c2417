/*
 * Tests the two ways a player can write in: the rating popup, which RateUs::Check raises from a
 * certain level on, and the feedback form. Results are read from the requests made to the server
 * and from the URLs the device was asked to open, since a thank-you can appear though no mail was
 * sent. Low ratings and feedback go out through `send_email` with a signature; good ratings lead
 * to the store.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/home/feedback/mail.h"
#include "game/home/feedback/rate_us.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/pupil.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// That field of every request that has gone to `endpoint`.
template <class T>
std::vector<T> Sent(GameDriver& game, std::string_view endpoint, const char* field) {
    // Waits first, so that a request still on its way is counted too.
    game.WaitForServer();
    std::vector<T> values;
    for (const auto& request : game.platform.http.Requests(endpoint))
        values.push_back(Json::parse(request.body)[field]);
    return values;
}

std::vector<bool> Reports(GameDriver& game) {
    return Sent<bool>(game, "change_show_rate_us", "disabled");
}

std::string Signature(GameDriver& game) {
    return Format("ver. 1.0.0\n\nTest machine (RAM 4096), user_id: {0}", game.StoredPlayer().id);
}

TEST(Mail, NeedsThreeWordsAndNoTriggerWord) {
    // Three words pass; so does "more rooms" with a space after it.
    for (const char* message : {"more rooms please", "more rooms ", "я за новые комнаты"}) {
        EXPECT_TRUE(IsWorthMailing(message)) << message;
    }
    // Four one-letter words are not enough. The last two messages have four longer words each, so
    // it is a trigger word that stops them.
    for (const char* message : {"more rooms", "я и в с", "it HARDly ever works", "denuded trees look sad"}) {
        EXPECT_FALSE(IsWorthMailing(message)) << message;
    }
}

TEST(RateUs, AsksFromTheServersLevelOnAndAGoodRatingOpensTheStoreForGood) {
    GameDriver game{PlayerAtLevel(9)};
    RateUs::Check();
    EXPECT_FALSE(game.Shows("RateUs"));
    game.EditPlayer([](backend::Player& player) { player.level = 10; });
    RateUs::Check();
    game.TapWhenReady("RateUs/star_4");
    // The store opens a moment after the tap, not with it.
    EXPECT_THAT(game.platform.device.openedUrls, IsEmpty());
    game.Advance(0.15s);
    EXPECT_THAT(game.platform.device.openedUrls, ElementsAre(game.settings.storeUrl));
    game.Tap("RateUs/confirm");
    EXPECT_FALSE(game.Shows("RateUs"));
    EXPECT_THAT(Reports(game), ElementsAre(false, true, false));

    // The last report was false, yet a far higher level does not bring the question back.
    game.EditPlayer([](backend::Player& player) { player.level = 60; });
    RateUs::Check();
    EXPECT_FALSE(game.Shows("RateUs"));
}

TEST(RateUs, WaitsForTheEndOfTheTutorials) {
    // Level 10 would be enough, as the test above shows; the one erased step holds the popup back.
    GameDriver game{PlayerAtLevel(10).With([](backend::Player& player) { player.tutorial_steps.erase(180); })};
    RateUs::Check();
    EXPECT_FALSE(game.Shows("RateUs"));
}

TEST(RateUs, ALowRatingMailsTheCommentAsItWasTyped) {
    GameDriver game{PlayerAtLevel(10)};
    RateUs::Check();
    game.TapWhenReady("RateUs/star_2");
    // A second tap replaces the first: 2, then 3, gives three full stars and not five.
    game.Tap("RateUs/star_3");
    EXPECT_EQ(game.FindAll("RateUs/rating_star_full").size(), 3);
    game.Tap("RateUs/message");
    // A lone space does not count as a comment, so confirming leads nowhere.
    game.Type(" ");
    game.Tap("RateUs/confirm");
    EXPECT_FALSE(game.Shows("RateUs/thanks"));

    game.Tap("RateUs/message");
    game.Press(platform::Key::Backspace);
    // The double space and the braces have to arrive as typed: a body that took the comment for a
    // format string would lose the {0}.
    game.Type("too  few {0} rooms");
    game.Tap("RateUs/confirm");
    EXPECT_TRUE(game.Shows("RateUs/thanks"));
    game.Tap("RateUs/close");
    EXPECT_THAT(Sent<std::string>(game, "send_email", "subject"), ElementsAre("Bad feedback 👻 quillmoor"));
    EXPECT_THAT(Sent<std::string>(game, "send_email", "body"),
                ElementsAre("⭐⭐⭐\ntoo  few {0} rooms\n\n" + Signature(game)));
    EXPECT_THAT(Reports(game), ElementsAre(false, false, true, false));
    EXPECT_THAT(game.platform.device.openedUrls, IsEmpty());
}

TEST(Feedback, TheSendButtonFollowsTheFormAndMailsTheCleanedMessage) {
    GameDriver game;
    const auto looksReady = [&] {
        const bool isYellow = game.Get<Image>("Feedback/send").Sprite == kit::SpriteOf("button_yellow");
        // Sprite and label tint must change together, whichever state the button is in.
        EXPECT_EQ(game.Get<Label>("Feedback/send").Tint, Color::Hex(isYellow ? 0x954D09 : 0xD7D7D7));
        return isYellow;
    };
    game.TapWhenReady("Main/settings");
    game.Tap("Profile/feedback");
    game.Tap("Feedback/message");
    game.Type("more   rooms please");
    game.Tap("Feedback/email");
    // The four-letter ending is refused; one Backspace makes it `inf`, and the form is ready.
    game.Type("robin@mail.info");
    EXPECT_FALSE(looksReady());
    game.Tap("Feedback/send");
    EXPECT_FALSE(game.Shows("Feedback/thanks"));

    game.Tap("Feedback/email");
    game.Press(platform::Key::Backspace);
    EXPECT_TRUE(looksReady());
    game.Tap("Feedback/send");
    game.Tap("Feedback/done");
    EXPECT_TRUE(game.Shows("Profile/settings_page"));
    EXPECT_THAT(Sent<std::string>(game, "send_email", "subject"), ElementsAre("Feedback"));
    // Runs of spaces are reduced to one here, unlike in the comment of a rating.
    EXPECT_THAT(Sent<std::string>(game, "send_email", "body"),
                ElementsAre("more rooms please\n\n" + Signature(game) + ", email: robin@mail.inf"));
}

TEST(Feedback, TheKeyPOpensItButNotWhileTypingAndAWithheldMailIsThankedFor) {
    GameDriver game;
    game.Press(platform::Key::P);
    game.TapWhenReady("Feedback/message");
    // The message field has the focus now, so the key must not open a second form.
    game.Press(platform::Key::P);
    EXPECT_EQ(Entry::Popups().CurrentPopups().size(), 1);

    // One word is too few to be mailed, but the player sees the same thanks.
    game.Type("please");
    game.Tap("Feedback/email");
    game.Type("robin@mail.org");
    game.Tap("Feedback/send");
    EXPECT_TRUE(game.Shows("Feedback/thanks"));
    EXPECT_THAT(Sent<std::string>(game, "send_email", "body"), IsEmpty());
}

TEST(Feedback, TheKeyPDoesNothingWhileTheTutorialHoldsTheScreen) {
    GameDriver game{NewPlayer()};
    Pupil pupil{game};
    // On the main screen under the dimmer, and in the tutorial's match.
    for (const TutorialStageType stage : {TutorialStageType::FirstMatch_0_1, TutorialStageType::FirstMatch_1}) {
        pupil.Reach(stage);
        game.Press(platform::Key::P);
        game.Advance(1s);
        EXPECT_FALSE(game.Shows("Feedback")) << static_cast<int>(stage);
    }
}

TEST(Feedback, TheKeyPDoesNothingDuringAMatchAndOpensAWorkingFormAfterIt) {
    GameDriver game;
    MatchPlayer player{game};
    player.StartMatch();
    game.Press(platform::Key::P);
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Feedback"));
    EXPECT_TRUE(player.CanPlay());

    player.WinMatch();
    game.TapWhenReady("GameResult/close");
    game.WaitFor("Main");
    // A press made during the match must not be kept and answered later on the main screen.
    game.Advance(5s);
    EXPECT_FALSE(game.Shows("Feedback"));
    game.Press(platform::Key::P);
    game.TapWhenReady("Feedback/close");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Feedback"));
}

}  // namespace
}  // namespace keeneye
