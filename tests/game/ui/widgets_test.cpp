/*
 * Exercises small interface widgets inside a running game whose time is moved by hand. A test puts
 * widgets on the stage or asks the game's own managers for them, advances the clock or sends taps
 * and drags, then reads back texts, sizes and recorded callbacks. The stage hangs on the engine's
 * root, so the fixture declares the game driver ahead of it.
 */
#include <gmock/gmock.h>

#include "game/frame/localization_manager.h"
#include "game/media/effects/ui_medal_conversion_effect.h"
#include "game/media/visual_effect_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/widgets/display_aids.h"
#include "game/ui/widgets/gestures.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/ui_profile_icon.h"
#include "game/ui/widgets/ui_profile_icon_element.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() { stage.SortingOrder = sorting::kMessages; }

    std::vector<std::string> SeenTooltips() const {
        std::vector<std::string> texts;
        for (const Node* tooltip : game.FindAll("floating_tooltip")) {
            // A tooltip with zero alpha is still found by name, so it has to be left out here.
            if (tooltip->Alpha > 0) texts.push_back(tooltip->GetInChildren<Label>()->Text);
        }
        return texts;
    }

    GameDriver game;
    Node& stage = Engine::Current().Root().AddChild("stage", Stretch());
};

TEST_F(Widgets, ABoundTextFollowsTheLanguageInItsCase) {
    auto& bound = kit::Text(stage, "bound", {}, {}, kit::Ink(40).Upper(), "yes_label");
    auto& loose = kit::Text(stage, "loose", {}, {}, kit::Ink(40));
    loose.SetText("<color=#FF0000>Nick");
    // A key of blanks alone must not displace yes_label: the text still has to follow the language
    // change, in the upper case of its style.
    bound.SetLocalizationKey("  ");
    Entry::Locale().ChangeLocalizationLanguage(LocalizationLanguage::Russian);
    EXPECT_EQ(bound.GetText(), "ДА");
    // The text is ASCII, so its 19 bytes can be compared with laid-out characters one to one. A
    // layout that took the tag as markup would come out shorter.
    EXPECT_EQ(loose.Text().Layout().Characters.size(), loose.GetText().size());
}

TEST_F(Widgets, FloatingTooltipsTakeTurnsLatestFirstAndABubbleStaysOnScreen) {
    for (const char* text : {"one", "two", "two"}) Entry::Tooltips().ShowFloatingTooltip(text);
    game.Advance(1.4s);
    EXPECT_THAT(SeenTooltips(), ElementsAre("two"));
    game.Advance(0.3s);
    // Turns overlap: at 1.4 s "two" is alone, at 1.7 s "one" has joined it. The repeated "two"
    // does not appear as a second entry.
    EXPECT_THAT(SeenTooltips(), ElementsAre("one", "two"));
    game.Advance(3s);
    EXPECT_FALSE(game.Shows("floating_tooltip"));

    bool closed = false;
    Entry::Tooltips().ShowTooltip("Right in the corner", stage.AddChild("corner", At(950, 530)),
                                  [&] { closed = true; });
    game.Advance(0.3s);
    // The target sits near the corner, so the bubble's Max is the point that would leave the
    // screen first.
    EXPECT_TRUE(stage.WorldRect().Contains(game.At("tooltip/bubble").WorldRect().Max));
    game.Tap("tooltip/close");
    EXPECT_TRUE(closed);
}

TEST_F(Widgets, AnAvatarIsFetchedFromThePictureHostAlone) {
    auto& icon = stage.Add<UIProfileIcon>("icon", {}, Vec2(100));
    icon.Initialize("icon_element_3", true);
    // The reply succeeds but its body is no picture, so the icon has to keep the sprite it already
    // had.
    game.platform.http.Intercept("picture?type=large", platform::Reply::With(200, "no picture"));
    const std::string host = game.settings.socialPictureHost;
    // The first address has the picture host only in its path and must cause no request; the
    // second really points to it.
    for (const std::string& id : {"https://elsewhere.example/" + host + "/1/", "https://" + host + "/1/"}) {
        icon.Initialize(id, true);
        game.Step(3);
    }
    const auto requests = game.platform.http.Requests("picture?type=large");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].url, "https://" + host + "/1/picture?type=large");
    EXPECT_EQ(icon.Sprite()->Name, "icon_element_3");
}

TEST_F(Widgets, ACarouselCellGrowsAndIsSelectedInTheMiddle) {
    auto& cell = stage.Add<UIProfileIconElement>("cell", At(400, 0), Vec2(100));
    int selected = 0;
    cell.Initialize(2, [&](UIProfileIconElement& element) { selected = element.ID(); }, "icon_element_2", 7);
    game.Step();
    EXPECT_EQ(cell.Root().Size.x, 100);
    EXPECT_EQ(selected, 0);
    // Off centre at 400 the cell kept its width of 100 and selected nothing; at 0 it grows to 170
    // and reports its own ID.
    cell.Root().Position.x = 0;
    game.Step();
    EXPECT_FLOAT_EQ(cell.Root().Size.x, 170);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(cell.Root().SortingOrder, 7);
}

TEST_F(Widgets, APressIsOneSwipeOrOneClick) {
    std::vector<int> heard;
    stage.AddComponent<SwipeDetector>().Initialize(
        [&](SwipeDirection direction, const PointerEvent&) { heard.push_back(static_cast<int>(direction)); },
        [&](const PointerEvent&) { heard.push_back(-1); });
    // Drags are given in units while the swipe limit is tested in pixels. 151 pixels make a swipe,
    // exactly 150 still count as a click, and the larger axis decides the direction.
    const float pixel = 1 / Engine::Current().PixelsPerUnit();
    for (const Vec2 pixels : {Vec2{151, 20}, Vec2{150, 0}, Vec2{10, -300}}) game.Drag({0, 0}, pixels * pixel);
    EXPECT_THAT(heard,
                ElementsAre(static_cast<int>(SwipeDirection::Right), -1, static_cast<int>(SwipeDirection::Down)));
}

TEST_F(Widgets, ThePrinterTypesEachTextInPlaceOfTheLastAndATipGoesAtTheNextPress) {
    auto& text = kit::Text(stage, "text", {}, {}, kit::Ink(40));
    auto& printer = text.Root().AddComponent<UITextPrinter>();
    int completions = 0;
    printer.OnComplete.Subscribe(stage, [&] { ++completions; });
    printer.StartPrinting({"Привет", "мир"});
    game.Advance(0.15s);
    // The expected texts fit one letter per 0.03 s: five letters at 0.15 s, and at 0.21 s the six
    // of the first text plus one of the second. Completion is reported once for the whole list.
    EXPECT_EQ(text.GetText(), "Приве");
    game.Advance(0.06s);
    EXPECT_EQ(text.GetText(), "м");
    game.Advance(1s);
    EXPECT_EQ(text.GetText(), "мир");
    EXPECT_EQ(completions, 1);

    auto& tip = stage.Add<ClickHideableTip>("tip");
    tip.Show();
    game.Advance(0.3s);
    game.TapAt({0, 0});
    // Showing the tip again straight after the press must not bring it back.
    tip.Show();
    EXPECT_FALSE(game.Shows("tip"));

    stage.StartRoutine(FadeUtil::FadeIn(stage, 0.2s, 0.5f, true));
    game.Advance(0.3s);
    // The fade runs on the stage, yet it has to reach the tint of the text below it.
    EXPECT_EQ(text.Text().Tint.a, 0.5f);
}

TEST_F(Widgets, TimeIsCountedIntoMedalsAndCoinsFlyWhereTheyAreSent) {
    auto& conversion = *Entry::VFX().SpawnFX("medal_conversion_effect")->Root().Get<UIMedalConversionEffect>();
    std::vector<float> totals;
    std::string steps;
    conversion.Play(
        30, 25.7s, [&](float total) { totals.push_back(total); }, [] { return Vec2(-700, 300); },
        [&] { steps += "moved "; }, [&] { steps += "done"; });
    EXPECT_EQ(game.TextOf("medal_conversion/time_left"), "00:25");
    game.WaitUntil([&] { return totals.size() == 2; });
    // Ten steps of 3 medals share 25.7 s, about 2.57 s each. After two steps some 20.56 s remain,
    // shown as 00:20 because fractions are cut off.
    EXPECT_EQ(game.TextOf("medal_conversion/time_left"), "00:20");
    Entry::VFX().SpawnFX("miss_effect", {300, 200});
    game.Advance(0.2s);
    game.Screenshot("effects");
    game.Advance(4s);
    EXPECT_THAT(totals, ElementsAre(3, 6, 9, 12, 15, 18, 21, 24, 27, 30));
    EXPECT_EQ(steps, "moved done");

    auto& coin = *Entry::VFX().SpawnFX("coin_effect")->Root().Get<UICoinEffect>();
    // The move starts before the appearance has ended, so the callback of the appearance must not
    // run at all.
    coin.PlayAppear([] { FAIL() << "The flight has taken over"; });
    coin.PlayMove({400, 300});
    game.Advance(1s);
    EXPECT_LT(Length(coin.Root().WorldPosition() - Vec2(400, 300)), 0.01);
}

}  // namespace
}  // namespace keeneye
