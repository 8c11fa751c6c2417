/*
 * Takes the estate screen and its popups through a range of player states, with screenshots and
 * layout checks on the way. The player's data is set up or edited first, then the screen or popup
 * is brought up and handed to the gallery helpers. Exhibit closes popups before it calls its
 * lambda, so a lambda that shows a popup has to open it anew for each language.
 * ExhibitInOtherWindows opens nothing and works on whatever the step before it left up.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/gallery/gallery.h"
#include "game/home/estate/vanity.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

TEST(Gallery, TheEstateFromNewToComplete) {
    GameDriver game{PlayerAtLevel(2).With([](auto& player) { player.stars = 4; })};
    game.TapWhenReady("Main/estate");
    Exhibit(game, "estate_new", [&] { game.Advance(0.1s); });
    ExhibitInOtherWindows(game, "estate_new");
    game.Tap("pool/locked");
    game.Advance(1s);
    game.Screenshot("estate_locked_note");
    game.Advance(3s);

    for (int grade = 1; grade <= 4; ++grade) {
        game.EditPlayer([&](backend::Player& player) {
            player.tree_gold = 7 * grade - 1;
            for (const VanityData& item : Entry::Content().Vanity) {
                // The item's last grade index caps the value: one with three grades gets 1, 2, 2,
                // 2 over the four passes.
                const int best = std::min(grade, static_cast<int>(item.Grades.size()) - 1);
                player.estate[static_cast<int>(item.Id)] = {best, best};
            }
        });
        game.Tap("Estate/golden_tree");
        game.Advance(2.2s);
        game.Screenshot(Format("estate_grade_{0}", grade));
    }
    ExhibitInOtherWindows(game, "estate_complete");
}

TEST(Gallery, TheEstatesPopups) {
    GameDriver game{PlayerAtLevel(2).With([](backend::Player& player) {
        player.stars = 14;
        player.estate[1] = {1, 1};
        player.estate[9] = {1, 2};
        player.estate[15] = {2, 2};
    })};
    game.TapWhenReady("Main/estate");
    const auto offer = [&](Vanity& item) {
        Entry::Popups().ShowPopup(UIpopupType::VANITY_POPUP, Ref(&item));
        game.Advance(0.3s);
    };
    Exhibit(game, "estate_upgrade", [&] { offer(game.Get<Vanity>("Estate/house")); });
    Exhibit(game, "estate_upgrade_complete", [&] { offer(game.Get<Vanity>("Estate/mailbox")); });
    Exhibit(game, "estate_list", [&] {
        game.Tap("Estate/list");
        game.Advance(0.3s);
        game.Get<SimpleButton>("VanityList/estate_pet").SimulateClick();
    });

    game.EditPlayer([](backend::Player& player) {
        for (const VanityData& item : Entry::Content().Vanity) player.estate[static_cast<int>(item.Id)] = {1, 1};
    });
    Exhibit(game, "estate_list_open", [&] {
        game.Tap("Estate/list");
        game.Advance(0.3s);
        // Labels are checked after each click, so a state that the next click replaces is looked
        // at too.
        for (auto* tile : game.At("VanityList/items").GetAllInChildren<SimpleButton>()) {
            tile->SimulateClick();
            game.Step();
            EXPECT_THAT(game.OverflowingLabels(), testing::IsEmpty());
        }
    });

    const Rect screen = game.At("Estate").WorldRect();
    for (Vanity* item : game.At("Estate").GetAllInChildren<Vanity>()) {
        // `offer` closes nothing itself, so this keeps the lookups below to the current item's
        // popup.
        Entry::Popups().HideAll();
        offer(*item);
        const Rect card = game.At("Vanity/card").WorldRect();
        // The far corner is taken from the close button, not from the card.
        EXPECT_TRUE(screen.Contains(card.Min) && screen.Contains(game.At("Vanity/close").WorldRect().Max))
            << item->Root().Name;
    }
}

}  // namespace
}  // namespace keeneye
