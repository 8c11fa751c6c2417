/*
 * Checks the profile popup, its settings page and the editor for nickname and avatar, from the
 * main screen and from within a match. Values are compared in up to three places: what the scene
 * shows, what the client holds and what the server or the preferences have stored. Restarts
 * separate a value that was saved from one that was merely displayed. The editor tests also cover
 * the length limit of names, a sync that overlaps a save, and saving without a connection.
 */
#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "game/data/content.h"
#include "game/home/profile/profile_popup_info.h"
#include "game/match/vibration.h"
#include "game/match_ui/screen/scoreboard/ui_score_element.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/ui_profile_icon.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/files.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/match_player.h"
#include "support/temporary_folder.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using platform::Key;
using testing::ElementsAre;

// Opens the editor through the player's own profile and gives it 0.3 seconds to settle, so that
// positions and drags can be relied on.
void OpenEditor(GameDriver& game) {
    game.TapWhenReady("Main/profile");
    game.Tap("Profile/edit");
    game.Advance(0.3s);
}

// Typing adds to the text in the field, so the field is emptied first. Enter ends the editing;
// saving is left to the caller.
void Rename(GameDriver& game, const std::string& nickname) {
    game.Get<InputField>("ProfileIconChanger/nickname").SetText({});
    game.Tap("ProfileIconChanger/nickname");
    game.Type(nickname);
    game.Press(Key::Enter);
}

// Collects the visible texts of the main screen and the profile in scene order, so two calls can
// be compared as a whole. Both windows must exist, and labels that are switched off are skipped
// because their text is not on screen.
std::vector<std::string> ShownTexts(const GameDriver& game) {
    std::vector<std::string> texts;
    for (const char* window : {"Main", "Profile"}) {
        for (const Label* label : game.At(window).GetAllInChildren<Label>()) {
            if (label->IsActiveAndEnabled()) texts.push_back(label->Text);
        }
    }
    return texts;
}

TEST(Profile, ShowsThePlayersRecordAndARivalsWithoutTheMeansToEditIt) {
    // The player stands at level 12, so 11 levels are behind them, which is the number the profile
    // shows.
    GameDriver game{PlayerAtLevel(12).With([](backend::Player& player) {
        player.win_count = 7;
        player.season.league_id = 3;
        player.latest_matches = {true, true, false};
    })};
    const std::string ownId = Format("Your ID: {0}", game.StoredPlayer().id);
    game.TapWhenReady("Main/profile");
    EXPECT_EQ(game.TextOf("Profile/nickname"), "Nickname") << "The player has chosen none";
    EXPECT_EQ(game.TextOf("Profile/league/value"), "3");
    EXPECT_EQ(game.TextOf("Profile/wins/value"), "7");
    EXPECT_EQ(game.TextOf("Profile/levels/value"), "11");
    std::vector<bool> results;
    for (const Node* mark : game.FindAll("Profile/results/result")) {
        // A win is recognised by its sprite, which turns the row of marks back into the stored
        // list true, true, false.
        results.push_back(mark->Get<Image>()->Sprite == kit::SpriteOf("icon_win"));
    }
    EXPECT_THAT(results, ElementsAre(true, true, false));
    game.Tap("Profile/settings_tab");
    EXPECT_FALSE(game.Shows("profile_page"));
    game.Tap("Profile/profile_tab");
    EXPECT_FALSE(game.Shows("settings_page"));
    game.Tap("Profile/close");

    UserData rival;
    rival.Nickname = "Mira";
    // League 99 is not on the ladder and comes out as "0". The levels were never set and show "0"
    // too.
    rival.LeagueId = 99;
    rival.SetIconID("icon_element_5");
    Entry::Popups().ShowPopup(UIpopupType::PROFILE_POPUP, ProfilePopupInfo{.User = rival});
    game.Step();
    EXPECT_EQ(game.TextOf("Profile/nickname"), "Mira");
    EXPECT_EQ(game.Get<UIProfileIcon>("Profile/avatar").Sprite(), rival.IconSprite());
    EXPECT_EQ(game.TextOf("Profile/league/value"), "0");
    EXPECT_EQ(game.TextOf("Profile/levels/value"), "0");
    EXPECT_EQ(game.TextOf("Profile/user_id"), ownId);
    EXPECT_FALSE(game.Shows("settings_tab"));
    // In a rival's profile the avatar is just a picture and must not lead to the editor.
    game.Tap("Profile/avatar");
    EXPECT_FALSE(game.Shows("ProfileIconChanger"));
}

TEST(Settings, SwitchesTakeEffectAndSurviveARestart) {
    GameDriver game;
    // Reads the four switches in the order of rows below, so that both lists can be compared index
    // by index. Entry::Content() is asked anew on each call, which keeps this usable after the
    // restart.
    const auto stored = [] {
        const Content::PlayerSettings& settings = Entry::Content().Settings;
        return std::vector{settings.IsSoundsEnabled(), settings.IsMusicEnabled(), settings.IsNotificationsEnabled(),
                           IsVibrationEnabled()};
    };
    const std::vector<std::string> rows{"sounds", "music", "notifications", "vibration"};
    game.TapWhenReady("Main/settings");
    // Begins with four times true and turns one entry false per tap. Comparing the whole list also
    // shows that a switch leaves the others alone.
    std::vector expected(rows.size(), true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game.Tap("Profile/" + rows[i] + "/toggle");
        expected[i] = false;
        EXPECT_EQ(stored(), expected) << rows[i];
        // The choice has to be written right after the tap, as the game may be ended at any time.
        EXPECT_FALSE(game.platform.storage->preferences.HasUnsavedChanges()) << rows[i];
    }
    EXPECT_FALSE(game.Shows("vibration/off")) << "the caption waits for the knob";

    game.Restart();
    game.TapWhenReady("Main/settings");
    game.Advance(0.4s);
    for (const std::string& row : rows) EXPECT_TRUE(game.Shows(row + "/off")) << row;
    Vibrate();
    EXPECT_EQ(game.platform.device.vibrations, 0);

    // A tap on the row itself works like one on its toggle and switches everything back on.
    for (const std::string& row : rows) game.Tap("Profile/" + row);
    game.Advance(0.4s);
    EXPECT_THAT(stored(), testing::Each(true));
    EXPECT_TRUE(game.Shows("vibration/on"));
    EXPECT_GT(game.At("vibration/on_knob").Position.x, 0);
}

TEST(Settings, ADamagedSwitchIsAsAFirstStartHasItAndTheOthersStayAsChosen) {
    const TemporaryFolder folder;
    const std::string file = folder.path + "/preferences.json";
    // "loud" is text where a number belongs, while the two zeros are valid and mean off. Music and
    // notifications must keep their zeros although their neighbour is damaged. The check demands
    // that writing the file reports no error.
    ASSERT_FALSE(
        platform::ReplaceFile(file, R"({"sounds_state": "loud", "music_state": 0, "notifications_state": 0})"));
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    const platform::Platform& on = game.platform.platform;
    // The game is launched with real file preferences, and the driver's other services are passed
    // on unchanged. This object is declared after game and so destroyed before it; Quit below runs
    // while it still exists.
    platform::FilePreferences preferences{file, on.console};
    game.Launch(
        {on.clock, on.console, on.window, on.graphics, on.audio, on.http, preferences, on.packCache, on.keptReports});
    game.FinishLoading();
    game.TapWhenReady("Main/settings");
    game.Advance(0.4s);
    EXPECT_TRUE(game.Shows("sounds/on"));
    EXPECT_TRUE(game.Shows("music/off"));
    EXPECT_TRUE(game.Shows("notifications/off"));
    EXPECT_TRUE(Entry::Content().Settings.IsSoundsEnabled());
    game.Quit();
    // Opens the file afresh after the game has quit. A result of 1 shows that the default replaced
    // the damaged value on disk, whereas -1 would mean that no usable number was found.
    EXPECT_EQ(platform::FilePreferences(file, on.console).GetInt("sounds_state", -1), 1);
}

TEST(Settings, AChosenLanguageReachesEveryTextAtOnceAndStays) {
    GameDriver game;
    game.TapWhenReady("Main/settings");
    game.Tap("Profile/languages");
    game.Screenshot("languages");
    // Each language goes by its own name in every language, so that a wrong choice can be undone.
    const auto options = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 14; ++i) names.push_back(game.TextOf("option_" + std::to_string(i)));
        return names;
    };
    const std::vector<std::string> names = options();
    EXPECT_EQ(names[1], "Русский");
    game.Tap("option_3");
    game.Advance(0.4s);
    EXPECT_EQ(game.TextOf("Profile/languages"), "Deutsch");
    // Taken right after the switch and compared with the texts after the restart. A label that
    // missed the change and kept its old language would differ there.
    const std::vector<std::string> switched = ShownTexts(game);
    game.Tap("Profile/languages");
    EXPECT_EQ(options(), names);
    game.Tap("option_3");
    game.Advance(0.4s);

    game.Restart();
    game.TapWhenReady("Main/settings");
    game.Advance(0.4s);
    EXPECT_EQ(ShownTexts(game), switched);
}

TEST(Profile, OpensFromTheScoreRowsAndTheMatchScreenFollowsItsSettings) {
    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots)};
    MatchPlayer{game}.StartMatch();
    const auto rows = game.At("scoreboard").GetAllInChildren<UIBotScoreElement>();
    // at(0) throws if the scoreboard has no bot rows, so the test stops there and does not reach
    // the unchecked rows[0] below.
    game.Tap(rows.at(0)->Root());
    EXPECT_EQ(game.TextOf("Profile/nickname"), rows[0]->Root().Find("nickname")->Get<Label>()->Text);
    EXPECT_FALSE(game.Shows("settings_tab"));
    game.Tap("Profile/close");

    game.Tap("Game/settings");
    game.TapWhenReady("scoreboard/row_0");
    // Goes from a score row to the settings, turns the music off, picks the second language and
    // closes. The panel in the match must then show music in grey, and the episode must read in
    // Russian.
    for (const char* path : {"settings_tab", "Profile/music", "Profile/languages", "option_1", "Profile/close"})
        game.Tap(path);
    EXPECT_EQ(game.Get<kit::Plate>("settings_panel/music").Colors.Top, kit::Grey.Top);
    game.Tap("Game/settings");
    game.WaitUntilGone("settings_panel", 0.6s);
    EXPECT_EQ(game.TextOf("Game/episode"), "Уровень 2");
}

TEST(AvatarEditor, SavesTheAvatarInTheMiddleAndTheFirstTwelveUnitsOfTheName) {
    GameDriver game{PlayerAtLevel(2).With([](backend::Player& player) { player.icon = "icon_element_11"; })};
    OpenEditor(game);
    // The chosen avatar is the one at the middle of the strip, where x is about 0. Dragging 800
    // units to the left moves on by two, from 11 to 13.
    EXPECT_NEAR(game.At("icon_element_11").WorldPosition().x, 0, 1);
    game.Drag({400, 80}, {-400, 80});
    game.Advance(0.6s);
    EXPECT_NEAR(game.At("icon_element_13").WorldPosition().x, 0, 1);

    // The field takes no more than is saved, typed or pasted, and so never shows what would be lost.
    game.Get<InputField>("ProfileIconChanger/nickname").SetText({});
    game.Tap("ProfileIconChanger/nickname");
    // Twelve units are taken: four letters, a space, one letter, a space and five letters. The
    // rest of the input is dropped, and so is the exclamation mark typed later.
    game.Type("Ёжик в тумане 7");
    EXPECT_EQ(game.Get<InputField>("ProfileIconChanger/nickname").Text(), "Ёжик в туман");
    game.Type("!");
    EXPECT_EQ(game.Get<InputField>("ProfileIconChanger/nickname").Text(), "Ёжик в туман");
    game.Press(Key::Enter);
    // Blanks alone are no name. The field falls back to the name entered before, and that is what
    // gets saved.
    Rename(game, "   ");
    game.Tap("ProfileIconChanger/save");
    game.WaitFor("Profile");
    EXPECT_EQ(game.TextOf("Profile/nickname"), "Ёжик в туман");
    EXPECT_EQ(game.Get<UIProfileIcon>("Profile/small_avatar").Sprite(), kit::SpriteOf("icon_element_13"));

    game.Restart();
    EXPECT_EQ(Entry::Content().Profile.Nickname, "Ёжик в туман");
    EXPECT_EQ(Entry::Content().Profile.Icon, "icon_element_13");
}

TEST(AvatarEditor, ASyncThatWasOvertakenDoesNotBringTheOldNameBack) {
    GameDriver game;
    OpenEditor(game);
    Rename(game, "Robin");
    // Forgetting the earlier requests makes the wait below end on a new sync, not on one from the
    // launch. Its answer is held until the save is done, so it still carries the empty old name
    // when it arrives.
    game.platform.http.ClearRequests();
    game.platform.http.Intercept("/api/profile/", platform::Reply::Held(), 1);
    game.WaitUntil([&] { return !game.platform.http.Requests("/api/profile/").empty(); }, 45s);
    game.Tap("ProfileIconChanger/save");
    game.WaitFor("Profile");
    game.platform.http.Release();
    game.Step(3);
    EXPECT_EQ(game.TextOf("Profile/nickname"), "Robin");
}

TEST(AvatarEditor, LeavesAnUnnamedPlayerUnnamedAndNeverSavesTheHintOrHalfACharacter) {
    GameDriver game;
    OpenEditor(game);
    // This text is a hint for players without a name. Tapping into the field and saving must store
    // an empty nickname, not the hint.
    EXPECT_EQ(game.Get<InputField>("ProfileIconChanger/nickname").Text(), " (You)");
    game.Screenshot("avatar_editor_unnamed");
    game.Tap("ProfileIconChanger/nickname");
    game.Drag({400, 80}, {-400, 80});
    game.Advance(0.6s);
    game.Tap("ProfileIconChanger/save");
    game.WaitFor("Profile");
    EXPECT_EQ(game.StoredPlayer().nickname, "");
    EXPECT_EQ(game.StoredPlayer().icon, "icon_element_3");
    game.Advance(0.5s);
    game.Screenshot("profile_unnamed");

    game.Tap("Profile/name_plate");
    // The accented e is the twelfth unit and the combining accent after it the thirteenth. Cutting
    // between them would split one visible character, so both go and eleven letters remain.
    Rename(game, "Mademoisellé\u0301");
    game.Tap("ProfileIconChanger/save");
    game.WaitFor("Profile");
    EXPECT_EQ(game.StoredPlayer().nickname, "Mademoisell");

    // Any script the system's typefaces can draw may be typed, and an emoji counts as two.
    game.Tap("Profile/name_plate");
    // Four letters, a space, two units for the emoji, a space and four letters make twelve, so the
    // last word is cut off together with the space before it.
    Rename(game, "שירה 🦊 ليلى حسن");
    game.Tap("ProfileIconChanger/save");
    game.WaitFor("Profile");
    EXPECT_EQ(game.StoredPlayer().nickname, "שירה 🦊 ليلى");
    game.Screenshot("profile_in_other_scripts");
}

TEST(AvatarEditor, StaysOpenUntilTheServerAcceptsAndCopesWithOneAvatar) {
    GameDriver game;
    // With a single avatar there is nothing to scroll to, and after a drag it must come back to
    // the middle.
    Entry::Content().Balance.IconsMaxCount = 1;
    OpenEditor(game);
    game.Drag({200, 80}, {-200, 80});
    game.Advance(0.6s);
    EXPECT_NEAR(game.At("icon_element_1").WorldPosition().x, 0, 1);

    Rename(game, "Robin");
    // The first save fails without a connection and stores nothing. The editor keeps the typed
    // name, so the second save succeeds without entering it again.
    game.platform.device.reachable = false;
    game.Tap("ProfileIconChanger/save");
    game.TapWhenReady("Inform/confirm");
    game.platform.device.reachable = true;
    EXPECT_EQ(game.StoredPlayer().nickname, "");
    game.TapWhenReady("ProfileIconChanger/save");
    game.WaitFor("Profile");
    EXPECT_EQ(game.StoredPlayer().nickname, "Robin");
}

}  // namespace
}  // namespace keeneye
