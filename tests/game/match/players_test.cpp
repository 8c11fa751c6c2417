#include "game/match/players.h"

#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using testing::Contains;

TEST(MadeUpRivals, WearFacesThatSuitTheirNamesAndNotThePlayers) {
    GameDriver game;
    Entry::Content().Profile.Icon = "icon_element_3";
    Entry::Content().Nicknames = {{"Heidi", {"icon_element_3", "icon_element_5"}},
                                  {"Uwe", {"icon_element_2", "icon_element_4"}},
                                  {"Lena", {"icon_element_5"}},
                                  {"Ida", {"icon_element_3"}},
                                  {"Zed", {"icon_element_99"}}};
    std::vector<UserData> rivals;
    MakeUpRivals(rivals, 5);
    ASSERT_EQ(rivals.size(), 5u);
    for (const UserData& rival : rivals) {
        if (rival.Nickname == "Heidi") EXPECT_EQ(rival.IconID(), "icon_element_5");
        if (rival.Nickname == "Uwe")
            EXPECT_THAT((std::vector{"icon_element_2", "icon_element_4"}), Contains(rival.IconID()));
        // Lena's only face is Heidi's too: a repeat is better than a face that does not suit her.
        if (rival.Nickname == "Lena") EXPECT_EQ(rival.IconID(), "icon_element_5");
        // Only the player's face suits Ida, and no avatar suits Zed, so any but the player's will do.
        if (rival.Nickname == "Ida" || rival.Nickname == "Zed")
            EXPECT_THAT(rival.IconID(), testing::Not(testing::AnyOf("icon_element_3", "icon_element_99")));
    }
}

TEST(MadeUpRivals, TheBuiltInNamesAllHaveFaces) {
    GameDriver game;
    ASSERT_FALSE(Entry::Content().Nicknames.empty());
    for (const Content::MadeUpName& name : Entry::Content().Nicknames) {
        EXPECT_FALSE(name.Faces.empty()) << name.Nickname;
        if (name.Nickname == "Лена" || name.Nickname == "Heidi")
            EXPECT_THAT(name.Faces, testing::Not(Contains("icon_element_6")));
    }
}

}  // namespace
}  // namespace keeneye
