/*
 * Checks the tab-separated tables of texts, the choice of language and the texts merged in from
 * the server. The table is tried on its own first, then through the manager in a started game,
 * where lookups fall back from the current language to English and then to the key itself.
 */
#include <gtest/gtest.h>

#include "game/frame/localization_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/offline_game.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using enum LocalizationLanguage;

// Gives a missing text a visible name, so that it differs from an empty one.
std::string TextOf(const LocalizationTable& table, LocalizationLanguage language, const std::string& key) {
    const std::string* text = table.Find(language, key);
    return text ? *text : "none";
}

TEST(LocalizationTable, TheHeaderPlacesTheColumnsAndTheFirstTextCounts) {
    // The first column counts as English and German comes from the one headed DE. An empty cell
    // does not count as a text, so Polish takes tak from the second row while English keeps yes
    // from the first. Short rows lack the later languages, and rows without a key are skipped.
    const LocalizationTable table(
        "DE or EN\tKEY\tPL\tDE\r\nyes\tok\t\tja\r\naye\tok\ttak\tdoch\nshort\tcut\n\nkeyless");
    EXPECT_EQ(TextOf(table, English, "ok"), "yes");
    EXPECT_EQ(TextOf(table, German, "ok"), "ja");
    EXPECT_EQ(TextOf(table, Polish, "ok"), "tak");
    EXPECT_EQ(TextOf(table, English, "cut"), "short");
    EXPECT_EQ(TextOf(table, German, "cut"), "none");
}

TEST(LocalizationTable, AMergeReplacesTextsOfTheServersLanguagesOnly) {
    LocalizationTable table("KEY\tEN\tPL\tDE\nok\tyes\ttak\tja");
    // The server's text has no header, and its second cell is English. The third reaches neither
    // Polish nor German, and for a repeated key the last row wins, the opposite of the table's own
    // rule.
    table.Merge("ok\tsure\tno tak\t\nok\tfine");
    EXPECT_EQ(TextOf(table, English, "ok"), "fine");
    EXPECT_EQ(TextOf(table, German, "ok"), "ja");
    EXPECT_EQ(TextOf(table, Polish, "ok"), "tak");
}

struct Localization : testing::Test, OfflineGame {
    LocalizationManager& StartWithTexts() {
        Start({{"Localization/BaseLocalization.txt", "KEY\tEN\tRU\tIT\tDE\nok\tyes\t\t\tja\nbye\tfarewell"}});
        AllowError("Can't find localization");
        auto& locale = static_cast<LocalizationManager&>(Entry::Locale());
        locale.Init();
        return locale;
    }
};

TEST_F(Localization, TheStoredLanguageComesBeforeTheDevices) {
    // -1 means that nothing is stored, and 99 is out of range, so both leave the choice to the
    // device. A device language without texts, such as nl, gives English.
    const std::tuple<int, const char*, LocalizationLanguage> cases[] = {
        {-1, "uk", Russian}, {-1, "pt", Portuguese}, {-1, "nl", English}, {7, "de", Polish}, {99, "de", German}};
    for (const auto& [stored, device, expected] : cases) {
        platform.storage->preferences.SetInt("currentLocale", stored);
        platform.device.language = device;
        EXPECT_EQ(StartWithTexts().CurrentLanguage(), expected) << stored << device;
    }
}

TEST_F(Localization, AChangeIsAnnouncedOnceAndKeptAndTextsFallBack) {
    LocalizationManager& locale = StartWithTexts();
    int changes = 0;
    locale.OnLocalizationLanguageChanged.Subscribe(locale, [&] { ++changes; });
    for (const auto language : {English, German, German}) locale.ChangeLocalizationLanguage(language);
    // The game is already in English and the second German changes nothing, so one call of three
    // is announced.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(locale.Get("ok"), "ja");
    EXPECT_EQ(locale.GetDefault("ok"), "yes");
    EXPECT_EQ(locale.Get("bye"), "farewell");
    EXPECT_EQ(locale.Get("unheard_of"), "unheard_of");
    ExpectError("Can't find localization for key unheard_of");
    // The second start reads the stored choice, which shows that the change was kept.
    EXPECT_EQ(StartWithTexts().CurrentLanguage(), German);
}

TEST(ServerTexts, AreMergedAtTheEndOfLoadingUnlessTheyAreAnErrorPage) {
    for (const int status : {200, 503}) {
        GameDriver game{PlayerAtLevel(2).NotLaunched()};
        game.platform.http.Intercept("/api/localization/", platform::Reply::With(status, "warning\tNewer"));
        game.Launch();
        game.FinishLoading();
        // One comparison covers both cases: the text must be the new one after a 200 and must not
        // be after a 503 with the same body.
        EXPECT_EQ(Entry::Locale().Get("warning") == "Newer", status == 200);
    }
}

}  // namespace
}  // namespace keeneye
