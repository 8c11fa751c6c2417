/*
 * Checks the checks of GameDriver: it must fail a test on an unexpected console error or a missing
 * expected one, refuse taps that would not reach their button, and give up waiting when its budget
 * is spent.
 */
#include "support/game_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "game/match/gameplay_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

// Every other test leans on these checks, so each of them has to be seen to fail.

TEST(Driver, FailsTheTestOnAnErrorThatNobodyExpectedOrOneThatNeverCame) {
    // The driver lives and dies inside the macro's block, so a failure it reports on destruction
    // is still caught here. The macro wants exactly one non-fatal failure holding the text.
    EXPECT_NONFATAL_FAILURE(
        {
            GameDriver game;
            Entry::Log(LogErrorType::CriticalError, "out of the blue");
        },
        "On the console: out of the blue");
    EXPECT_NONFATAL_FAILURE(
        {
            GameDriver game;
            game.ExpectError("an error that never comes");
        },
        "An expected error did not come: an error that never comes");
}

TEST(Driver, RefusesTapsThatALockOrACoverWouldSwallowAndWaitsOnlyWithinItsBudget) {
    GameDriver game;
    ASSERT_TRUE(game.CanTap("Main/play"));
    Entry::UI().Lock();
    EXPECT_THROW(game.Tap("Main/play"), std::runtime_error);
    Entry::UI().Lock(false);

    Entry::Popups().ShowPopup(UIpopupType::INFORM, InformPopupData{InformPanel::Choice}, 1);
    game.WaitFor("Inform/confirm");
    try {
        game.Tap("Main/play");
        // Reached only when the tap did not throw.
        ADD_FAILURE() << "A covered button was tapped";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("lands on"));
    }
    // Neither refused tap on the play button may have started a match.
    EXPECT_FALSE(Entry::Game().IsActive());

    EXPECT_THROW(game.WaitUntil([] { return false; }, 1s, "nothing"), std::runtime_error);
    EXPECT_THROW(game.WaitFor("Nowhere", 0.5s), std::runtime_error);
}
}  // namespace
}  // namespace keeneye
