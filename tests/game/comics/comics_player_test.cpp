/*
 * Plays comics in their popup, page by page, with taps. The shipped stories are run through in
 * both languages to see that they fit, start and end; small stories built from rows test the
 * printing of text, the clearing of slots and the handling of bad rows. Time moves only when a
 * test advances it, so a page can be caught half-printed.
 */
#include <set>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/comics/comics_manager.h"
#include "game/comics/format/serialize_extention.h"
#include "game/comics/slot_context.h"
#include "game/comics/ui_comics_popup.h"
#include "game/frame/localization_manager.h"
#include "game/frame/resource_manager.h"
#include "game/gallery/gallery.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

constexpr char kPage[] = "Comics/tap_zone";

/// Each frame is a list of rows, without their ids.
void Play(const std::vector<std::vector<std::string>>& frames) {
    ComicsData story("9");
    for (const auto& rows : frames) {
        FrameData frame("9.1");
        // Puts back the id column that the parser expects first: "HIDE_OBJECT|3|FOREGROUND" is
        // read as 9.1.1, HIDE_OBJECT, 3, FOREGROUND. Errors therefore name 9.1.1 whichever row
        // caused them.
        for (const std::string& row : rows) frame.AddAction(MakeAction(cells::Split("9.1.1|" + row, "|")));
        story.AddFrame(frame);
    }
    Entry::Popups().ShowPopup(UIpopupType::COMICS, ComicsPopupData{story});
}

TEST(Comics, EveryStoryPlaysToItsEndInBothLanguages) {
    GameDriver game;
    const auto database = Entry::Resources().GetResource<ComicsDatabase>("comics_database");
    std::set<ACTION_TYPE> kinds;
    for (const auto language : {LocalizationLanguage::Russian, LocalizationLanguage::English}) {
        Entry::Locale().ChangeLocalizationLanguage(language);
        for (const int id : {1, 2, 3}) {
            std::string calls;
            // Both callbacks write to one string, so "start end" proves that each came once and in
            // that order.
            Entry::Comics().StartComics(id, [&] { calls += "start "; }, [&] { calls += "end"; });
            for (FrameData frame : database->GetComics(id)->Frames()) {
                for (const auto& action : frame.Deserialize()) kinds.insert(action->Type());
                // Long enough for a page to finish printing; otherwise the tap would only complete
                // the text, and the story would end a page late.
                game.Advance(1.3s);
                EXPECT_EQ(game.OverflowingLabels(), std::vector<std::string>{});
                if (language == LocalizationLanguage::English) game.Screenshot("comics_" + frame.DatabaseID());
                EXPECT_EQ(calls, "start ");
                game.Tap(kPage);
            }
            EXPECT_EQ(calls, "start end");
            EXPECT_FALSE(game.Shows("Comics"));
        }
    }
    // Compares the number of different actions met with the value of CLEAR_SLOT, so the order of
    // the enumerators matters here.
    EXPECT_EQ(std::ssize(kinds), static_cast<int>(ACTION_TYPE::CLEAR_SLOT));

    Entry::Comics().StartComics(1);
    game.TapWhenReady(kPage);
    game.Advance(2s);
    ExhibitInOtherWindows(game, "comics");

    game.ExpectError("can't start comics with id 4");
    Entry::Comics().StartComics(4, [] { FAIL(); }, [] { FAIL(); });
}

TEST(Comics, ATapCompletesThePrintingBeforeItTurnsThePage) {
    GameDriver game;
    Entry::Locale().ChangeLocalizationLanguage(LocalizationLanguage::Russian);
    const std::string speech = "A line that takes more than a few frames to print";
    Play({{"SHOW_REPLIC|1|FOREGROUND|||LUCY_CASUAL|SMILE|HIGHTEST|" + speech,
           "SHOW_NARRATIVE||||||||label||Привет|Hello", "SHOW_OBJECT|3|MIDGROUND||COMICS_CAT|NONE|NONE|NONE"},
          {"CLEAR_BUBBLES", "CLEAR_SLOT|3|MIDGROUND", "CLEAR_SLOT|all|FOREGROUND"}});
    // The row carries both languages, and the Russian text is chosen by the locale set above.
    EXPECT_EQ(game.TextOf("Comics/narrative"), "Привет");
    EXPECT_EQ(game.At("foreground_1").SortingOrder, 207);
    EXPECT_EQ(game.At("foreground_1/bubbles").SortingOrder, 213);
    EXPECT_EQ(game.At("midground_3").SortingOrder, 204);
    const Image& lucy = game.Get<Image>("foreground_1/object");
    EXPECT_EQ(lucy.Root().Size, lucy.Sprite->Size / 2.f);

    game.Advance(0.45s);
    const Label& label = game.Get<Label>("foreground_1/replica");
    EXPECT_EQ(label.Text, speech);
    // The label has its whole text from the start; printing only raises the number of visible
    // characters, about 15 of 49 by now.
    EXPECT_NEAR(label.VisibleCharacters, 15, 5);
    game.Tap(kPage);
    EXPECT_GE(label.VisibleCharacters, std::ssize(speech));
    // The second page would clear this object, so its presence shows that the first tap did not
    // turn the page.
    EXPECT_TRUE(game.Shows("midground_3/object"));

    game.Tap(kPage);
    game.Advance(0.4s);
    EXPECT_FALSE(game.Shows("midground_3/object"));
    EXPECT_FALSE(game.Shows("foreground_1/replica"));
    EXPECT_TRUE(game.Shows("foreground_1/object"));
    // No row hides the narrative, so it stays over the turn of the page.
    EXPECT_TRUE(game.Shows("Comics/narrative"));
}

TEST(Comics, ABadSlotActionIsSkippedAndABadPageActionEndsTheStory) {
    GameDriver game;
    game.ExpectError("on 9.1.1;HIDE_OBJECT;3;FOREGROUND");
    game.ExpectError("Can't clear slot 1 on NONE");
    game.ExpectError("There is no slot 0");
    // Both bad rows are reported, yet the timestamp after them still appears.
    Play({{"HIDE_OBJECT|3|FOREGROUND", "CLEAR_SLOT|1|NONE", "SHOW_TIMESTAMP||||||||Noon"},
          {"CLEAR_SLOT|0|MIDGROUND", "HIDE_TIMESTAMP"},
          {}});
    game.TapWhenReady(kPage);
    EXPECT_EQ(game.TextOf("Comics/timestamp"), "Noon");
    game.Tap(kPage);
    EXPECT_FALSE(game.Shows("Comics"));
}

}  // namespace
}  // namespace keeneye
