/*
 * Follows the upgrading of estate items through the popup an item opens and through the list of
 * items, from a tap to the look on screen and the stars left. Buy taps an item, then the button,
 * and waits for the server; after a purchase the animation is still to come and keeps the UI
 * locked. Looks are read as sprite names, whose ending is the shown grade counted from 0, while
 * the texts count grades from 1. Failures, lost answers, locked items and faulty content are
 * covered too.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"
#include "game/data/content.h"
#include "game/frame/localization_manager.h"
#include "game/frame/resource_manager.h"
#include "game/home/estate/vanity.h"
#include "game/ui/buttons.h"
#include "game/ui/kit/plate.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_audio.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;
using testing::HasSubstr;

// Keys into `player.estate`. The pair stored there is the grade shown and the highest one owned:
// {0, 1} shows grade 0 with grade 1 bought.
constexpr int kHouse = 1, kWalkway = 3, kGarage = 4;

GameSetup WithStars(int stars) {
    return PlayerAtLevel(2).With([stars](auto& player) { player.stars = stars; });
}

Image& PictureOf(GameDriver& game, const std::string& item) {
    return game.Get<Image>("Estate/" + item);
}

std::string LookOf(GameDriver& game, const std::string& item) {
    return PictureOf(game, item).Sprite->Name;
}

bool IsGrey(GameDriver& game, std::string_view button) {
    return game.Get<kit::Plate>(button).Colors.Top == kit::Grey.Top;
}

bool Heard(GameDriver& game, const std::string& soundId) {
    // The fake audio records sounds, not ids, so the id is first resolved to its clip. The whole
    // record is searched: this tells that a sound was played, not when.
    const auto clip = Entry::Resources().GetResource<AudioClip>(soundId);
    return std::ranges::any_of(game.platform.audio.played, [&](const auto& each) { return each.sound == clip->Sound; });
}

/// Low down, since the middle of an item's frame may be the air above its first grade.
void TapItem(GameDriver& game, const std::string& item) {
    game.TapAt(game.At("Estate/" + item).WorldRect().At({0.5f, 0.2f}));
}

void Buy(GameDriver& game, const std::string& item) {
    TapItem(game, item);
    game.TapWhenReady("Vanity/buy");
    // Returns with the answer in but the animation unfinished, so callers that need the new look
    // go on waiting.
    game.WaitForServer();
}

TEST(EstateItems, AnUpgradeShowsItsLookHalfwayThroughTheAnimationAndLasts) {
    GameDriver game{WithStars(9)};
    game.TapWhenReady("Main/estate");

    Buy(game, "house");
    // Grade 1 costs 4 of the 9 stars. They are gone as soon as the server agrees, while the look
    // still lags behind.
    EXPECT_EQ(game.TextOf("Estate/stars"), "5");
    EXPECT_EQ(LookOf(game, "house"), "estate_house_0");
    EXPECT_TRUE(Entry::UI().IsLocked());
    game.Advance(1s);
    EXPECT_EQ(LookOf(game, "house"), "estate_house_1");
    EXPECT_EQ(game.Get<Skeleton>("house/repair_kit").Current()->Animation->Name, "idle_big");
    EXPECT_FALSE(game.Get<ParticleSystem>("Estate/house").Particles().empty());
    game.Screenshot("estate_repair");
    game.WaitUntilGone("house/repair_kit");
    EXPECT_EQ(game.At("Estate/house").GetInChildren<ParticleSystem>(), nullptr);
    EXPECT_TRUE(Heard(game, "impr_house"));

    // This one has no repair kit, and its sound goes by the grade that was bought.
    Buy(game, "transport");
    EXPECT_EQ(LookOf(game, "transport"), "estate_transport_0");
    game.Advance(1.2s);
    EXPECT_EQ(LookOf(game, "transport"), "estate_transport_1");
    EXPECT_TRUE(Heard(game, "transport_bicycle"));
    game.TapWhenReady("Estate/back");
    EXPECT_TRUE(game.Shows("Main"));

    game.Restart();
    game.TapWhenReady("Main/estate");
    EXPECT_EQ(LookOf(game, "house"), "estate_house_1");
}

TEST(EstateItems, AnUpgradeThatFailsSaysWhyAndLeavesTheItemUsable) {
    GameDriver game{WithStars(13).With([](auto& player) { player.estate[kHouse] = {0, 1}; })};
    game.TapWhenReady("Main/estate");
    game.AllowError("upgrade_vanity_item");
    // The reasons are met one at a time: 13 stars against a price of 14, then 14 stars with the
    // walkway a grade short, then both right but no network. A failure has to release the lock and
    // keep the look, or the next purchase could not be tried.
    const auto expectFailure = [&](const std::string& reason) {
        Buy(game, "house");
        game.Advance(0.3s);
        EXPECT_THAT(game.TextOf("Inform/message"), HasSubstr(reason));
        game.Tap("Inform/confirm");
        EXPECT_FALSE(Entry::UI().IsLocked());
        EXPECT_EQ(LookOf(game, "house"), "estate_house_0");
    };
    expectFailure("Not enough stars");
    game.EditPlayer([](auto& player) { player.stars = 14; });
    expectFailure("Another part");
    game.EditPlayer([](auto& player) { player.estate[kWalkway] = {1, 1}; });
    game.platform.http.Intercept("upgrade_vanity_item", Reply::NoNetwork());
    expectFailure("connection");
    EXPECT_TRUE(game.Shows("house/pointer"));
}

TEST(EstateItems, AnUpgradeWhoseAnswerIsLostShowsWhatTheServerDid) {
    GameDriver game{WithStars(9)};
    game.TapWhenReady("Main/estate");
    game.AllowError("upgrade_vanity_item");
    // Here the purchase goes through on the server and just the reply is lost, so the right ending
    // is the bought look and 9 - 4 = 5 stars, not the old state.
    game.platform.http.Intercept("upgrade_vanity_item", Reply::Cut(), 1);
    Buy(game, "house");
    game.WaitFor("Inform");
    game.Advance(1s);
    game.Tap("Inform/confirm");
    EXPECT_EQ(LookOf(game, "house"), "estate_house_1");
    EXPECT_EQ(game.TextOf("Estate/stars"), "5");
}

TEST(EstateItems, ThePopupOffersTheNextGradeThatIsNotOwned) {
    GameDriver game{WithStars(13).With([](auto& player) { player.estate[kHouse] = {0, 1}; })};
    game.TapWhenReady("Main/estate");
    EXPECT_FALSE(game.Shows("house/pointer"));
    TapItem(game, "house");
    EXPECT_EQ(game.TextOf("Vanity/name"), "Cabin 2/4");
    // Grade 0 is shown and grade 1 owned, so grade 2 is offered, written as 3. Its price is 14;
    // grade 1 costs 4, which 13 stars would cover, so a grey button proves which price was used.
    EXPECT_THAT(game.TextOf("Vanity/level"), testing::StartsWith("3 "));
    EXPECT_EQ(game.TextOf("Vanity/buy"), "14");
    EXPECT_TRUE(IsGrey(game, "Vanity/buy")) << "the price counts, not that of the grade after the shown one";
    EXPECT_EQ(game.TextOf("condition/title"), "Walkway");
    // Current 1 and needed 2, joined to one string.
    EXPECT_EQ(game.TextOf("condition/current") + game.TextOf("condition/needed"), "12");
    EXPECT_TRUE(game.Shows("arrow_left") && !game.Shows("arrow_down"));
    game.TapWhenReady("Vanity/close");

    // One more star makes stars and price equal, which is enough for the button and the pointer.
    // The walkway is still a grade short, so these two do not heed that condition.
    game.EditPlayer([](auto& player) { player.stars = 14; });
    game.Tap("house/pointer");
    EXPECT_FALSE(IsGrey(game, "Vanity/buy") || game.Shows("house/pointer"));
    game.TapWhenReady("Vanity/close");
    EXPECT_TRUE(game.Shows("house/pointer"));

    // Grade 3 is the last of four, so there is nothing left to offer.
    game.EditPlayer([](auto& player) { player.estate[kHouse] = {3, 3}; });
    EXPECT_FALSE(game.Shows("house/pointer"));
    TapItem(game, "house");
    EXPECT_TRUE(game.Shows("Vanity/maximum") && !game.Shows("Vanity/buy"));
    EXPECT_THAT(game.TextOf("Vanity/level"), testing::StartsWith("4 "));
}

TEST(EstateItems, OnlyAShortTapOnTheInkOfAnAvailableItemCounts) {
    GameDriver game{WithStars(100).With([](auto& player) { player.games_played = 2; })};
    game.TapWhenReady("Main/estate");
    auto& house = game.Get<Vanity>("Estate/house");
    game.TapAt(house.Root().WorldRect().At({0.1f, 0.8f}));
    EXPECT_FALSE(game.Shows("Vanity")) << "the sky beside the cabin";
    // Press and click are called by hand, with 0.32 s between them, to pass for a finger that
    // rests too long.
    house.OnPressStart();
    game.Advance(0.32s);
    house.OnClick();
    EXPECT_FALSE(game.Shows("Vanity")) << "a long press";

    const auto says = [&](const std::string& text) {
        return std::ranges::any_of(Engine::Current().Root().GetAllInChildren<Label>(),
                                   [&](const Label* label) { return label->Text == text; });
    };
    EXPECT_FALSE(game.Shows("garage/pointer"));
    game.Tap("garage/locked");
    EXPECT_TRUE(says("Garage\nMatches until the leagues open: 3"));
    // The fifth match opens the leagues (2 played + 3 to go), and the lock's note turns to the
    // league that is needed.
    game.EditPlayer([](auto& player) { player.games_played = 5; });
    game.Tap("garage/locked");
    EXPECT_TRUE(says("Garage\nUnlocks in league 3"));
    EXPECT_FALSE(game.Shows("Vanity"));

    EXPECT_FALSE(game.Shows("pet/locked"));
    game.Tap("pet/tap_zone");
    EXPECT_EQ(game.TextOf("Vanity/name"), "Songbird 1/5");
}

TEST(EstateItems, ALockedItemsNoteRisesFromItsLockInAnyWindow) {
    GameDriver game{WithStars(0).With([](auto& player) { player.games_played = 5; })};
    game.TapWhenReady("Main/estate");
    for (const platform::PixelSize window : {platform::PixelSize{1280, 720}, {1000, 1000}, {1680, 720}}) {
        game.platform.window.size = window;
        for (Node* lock : game.FindAll("Estate/locked")) {
            game.Advance(3.5s);  // The note before is gone.
            game.Tap(*lock);
            game.Advance(0.1s);
            const Node& note = game.At("floating_tooltip");
            const Rect at = note.WorldRect(), sign = lock->WorldRect();
            // The lock is a child of its item, whose title must open the note.
            const std::string& name = Entry::Locale().Get(Ref(lock->Parent())->Get<Vanity>()->VanityData()->Title);
            EXPECT_THAT(game.TextOf("floating_tooltip"), testing::StartsWith(name + "\n"));
            // y grows upwards: the note's lower edge has to clear the lock's upper one, and the
            // lock's middle has to lie within the note's width.
            EXPECT_GT(at.Min.y, sign.Max.y) << name;
            EXPECT_TRUE(at.Min.x <= sign.Center().x && sign.Center().x <= at.Max.x) << name;
            EXPECT_TRUE(game.At("Estate").WorldRect().Contains(at.Min)) << name;
        }
    }
}

TEST(EstateItems, HighlightsAndTheFullLookCanBeUndone) {
    GameDriver game;
    game.TapWhenReady("Main/estate");
    const auto orderOf = [&](std::string_view path) { return game.At(path).SortingOrder.value(); };
    const auto highlightAll = [&](bool on) {
        for (Vanity* item : game.At("Estate").GetAllInChildren<Vanity>()) item->Highlight(on, 100, true);
    };
    // A garage that is still locked lies at 3; once owned it moves to 5, as the last line shows.
    EXPECT_EQ(orderOf("Estate/garage"), 3);
    highlightAll(true);
    EXPECT_EQ(orderOf("Estate/house"), 105);
    EXPECT_EQ(orderOf("pet/figure"), 105);
    EXPECT_EQ(orderOf("pet/tap_zone"), 106);
    // The walkway belongs to the ground and keeps its place in the order; the tint marks it
    // instead.
    EXPECT_EQ(orderOf("Estate/walkway"), sorting::kEstateGround);
    EXPECT_NE(PictureOf(game, "walkway").Tint, kWhite);
    highlightAll(false);
    EXPECT_EQ(orderOf("Estate/house") + orderOf("pet/figure") + orderOf("pet/tap_zone"), 15);
    EXPECT_EQ(PictureOf(game, "walkway").Tint, kWhite);

    auto& garage = game.Get<Vanity>("Estate/garage");
    garage.ForceFullUpgrade();
    EXPECT_FALSE(game.Shows("garage/locked"));
    // A plain refresh keeps the forced look; it takes `true` to return to the grade the player
    // has.
    garage.Refresh();
    EXPECT_EQ(LookOf(game, "garage"), "estate_garage_2");
    garage.Refresh(true);
    EXPECT_EQ(LookOf(game, "garage"), "estate_garage_0");
    game.EditPlayer([](auto& player) { player.estate[kGarage] = {1, 1}; });
    EXPECT_EQ(orderOf("Estate/garage"), 5);
}

TEST(EstateItems, FaultyContentShowsWhatThereIs) {
    GameDriver game;
    auto& items = Entry::Content().Vanity;
    std::erase_if(items, [](const VanityData& item) { return item.Id == VanityType::Pool; });
    Entry::Content().FindVanity(VanityType::House)->Grades[1].GradeCosts.clear();
    Entry::Content().FindVanity(VanityType::Garden)->Grades.clear();
    game.TapWhenReady("Main/estate");
    EXPECT_FALSE(game.Shows("pool/locked") || game.Shows("pool/pointer"));

    TapItem(game, "house");
    EXPECT_EQ(game.TextOf("Vanity/buy"), "");
    game.TapWhenReady("Vanity/close");
    for (VanityData& item : items) item.IsAvailable = false;
    game.Tap("Estate/list");
    game.TapWhenReady("VanityList/close");
}

TEST(EstateList, ChoosesAmongOwnedGradesAndBuysTheNext) {
    GameDriver game{WithStars(9).With([](auto& player) {
        player.estate[kHouse] = {1, 1};
        player.estate[kWalkway] = {1, 1};
    })};
    // The order of the content must not matter: the list still opens on the house.
    std::ranges::reverse(Entry::Content().Vanity);
    game.TapWhenReady("Main/estate");
    game.Tap("Estate/list");
    game.Advance(0.3s);
    EXPECT_TRUE(game.Shows("estate_house/selected"));
    // Of the four grades the shown one is current, an owned one is previous, the next to buy is
    // upgrade and what lies beyond is future.
    for (const char* row : {"grade_0/previous", "grade_1/current", "grade_2/upgrade", "grade_3/future"}) {
        EXPECT_TRUE(game.Shows(row)) << row;
    }
    // Grade 2 costs 14, and there are 9 stars.
    EXPECT_TRUE(IsGrey(game, "grade_2/improve"));

    // Turns {1, 1} into {0, 1}: the shown grade changes, the owned one does not. The server keeps
    // the choice, as the restart below shows.
    game.Tap("grade_0/select");
    game.WaitForServer();
    EXPECT_TRUE(game.Shows("grade_0/current") && game.Shows("grade_1/previous"));
    EXPECT_EQ(LookOf(game, "house"), "estate_house_0");

    game.Tap("VanityList/estate_garage");
    EXPECT_TRUE(game.Shows("estate_garage/locked") && game.Shows("estate_house/selected"));
    game.Tap("VanityList/estate_walkway");
    EXPECT_TRUE(game.Shows("estate_house/open"));
    game.Tap("grade_2/improve");
    EXPECT_FALSE(game.Shows("VanityList"));
    game.WaitUntil([] { return !Entry::UI().IsLocked(); });
    EXPECT_EQ(LookOf(game, "walkway"), "estate_walkway_2");

    game.Restart();
    game.TapWhenReady("Main/estate");
    EXPECT_EQ(LookOf(game, "house"), "estate_house_0");
    EXPECT_EQ(LookOf(game, "walkway"), "estate_walkway_2");
}

TEST(EstateList, WhatCannotBeBoughtIsSaidOverTheListAndNothingIsAsked) {
    GameDriver game{WithStars(3).With([](auto& player) { player.estate[kHouse] = {1, 1}; })};
    game.TapWhenReady("Main/estate");
    game.Tap("Estate/list");
    game.Advance(0.3s);
    game.Tap("grade_2/improve");
    game.Advance(0.3s);
    EXPECT_THAT(game.TextOf("Inform/message"), HasSubstr("Not enough stars"));
    game.Tap("Inform/confirm");
    game.Advance(0.3s);
    EXPECT_TRUE(game.CanTap("VanityList/close"));
    EXPECT_FALSE(Entry::UI().IsLocked());
    // The lack of stars is found without asking the server, in the list and in the popup alike.
    EXPECT_TRUE(game.platform.http.Requests("upgrade_vanity_item").empty());
    EXPECT_EQ(LookOf(game, "house"), "estate_house_1");

    game.Tap("VanityList/close");
    Buy(game, "house");
    game.Advance(0.3s);
    EXPECT_THAT(game.TextOf("Inform/message"), HasSubstr("Not enough stars"));
    EXPECT_TRUE(game.platform.http.Requests("upgrade_vanity_item").empty());
}

TEST(EstateList, AnImprovementClosesTheListAndNotAMessageInFrontOfIt) {
    GameDriver game{WithStars(9).With([](auto& player) { player.estate[kWalkway] = {1, 1}; })};
    game.TapWhenReady("Main/estate");
    game.Tap("Estate/list");
    game.Advance(0.3s);
    game.Tap("VanityList/estate_walkway");
    const Ref<SimpleButton> improve = game.Get<SimpleButton>("grade_2/improve");
    Entry::Popups().ShowPopup(UIpopupType::INFORM, InformPopupData{InformPanel::Warning}, weight::kRewardClaim);
    // The message covers the button and the driver refuses covered taps, so the click is sent to
    // the button directly. The list has to close itself, not whatever popup is in front.
    improve->SimulateClick();
    game.WaitUntil([] { return !Entry::UI().IsLocked(); });
    EXPECT_EQ(LookOf(game, "walkway"), "estate_walkway_2");
    // The one left is the message, and it still answers a tap.
    EXPECT_EQ(Entry::Popups().CurrentPopups().size(), 1u);
    game.Tap("Inform/confirm");
}

}  // namespace
}  // namespace keeneye
