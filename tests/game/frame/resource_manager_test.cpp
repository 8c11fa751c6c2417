/*
 * Runs the game's resource lookup offline, against packs and a main database written out in the
 * fixture. The tests look at which entry wins when an id is listed more than once, what a failed
 * lookup gives, and when an unused texture leaves memory. They share the fixture's entries, so
 * changing one there can alter several tests.
 */
#include "game/frame/resource_manager.h"

#include <gtest/gtest.h>

#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "support/offline_game.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

struct Resources : testing::Test, OfflineGame {
    Resources() {
        Start({{"Art/key.webp", BlankPicture(8, 8)},
               {"Art\\all.atlas", R"({"image": "Art/key", "sprites": {"bit": [0, 0, 2, 2]}})"},
               {"old.txt", "old"},
               {"new.txt", "new"},
               {"more.json", R"({"Girls": [{"Id": "note", "Path": "new", "Type": 2}],
                                 "Pictures": [{"Id": "note", "Path": "old", "Type": 2}]})"}},
              R"({"Promos": [{"Id": "key", "Path": "Art/key", "Type": 1},
                             {"Id": "bit", "Path": "Art\\bit", "AtlasName": "all", "Type": 1},
                             {"Id": "note", "Path": "old", "Type": 2},
                             {"Id": "odd", "Path": "old", "Type": -1},
                             {"Id": "main_resource_database", "Path": "more", "Type": 5}]})");
    }
};

// The note changes only with Init(), when the list under "more" has its say. In that list Girls
// wins with "new" although Pictures stands after it in the JSON, so the order in the text does not
// decide.
TEST_F(Resources, LaterEntriesReplaceEarlierOnes) {
    EXPECT_EQ(Entry::Resources().GetResource<TextAsset>("note")->Text, "old");
    Entry::Resources().Init();
    EXPECT_EQ(Entry::Resources().GetResource<TextAsset>("note")->Text, "new");
    EXPECT_EQ(Entry::Resources().GetResource<Sprite>("bit")->Size, Vec2(2));
}

// A wrong type has two outcomes: GetBaseResource gives null, while GetResource throws when the
// asset itself is of another kind.
TEST_F(Resources, WhatIsMissingIsNullAndWhatIsOfAnotherTypeThrows) {
    EXPECT_FALSE(Entry::Resources().GetResource<Sprite>("optional", true));
    EXPECT_FALSE(Entry::Resources().GetBaseResource<SoundResourceData>("key"));
    EXPECT_FALSE(Entry::Resources().GetResource<TextAsset>("odd"));
    ExpectError("Resource with id odd doesn't found or has incorrect data");
    EXPECT_EQ(platform.console.Count("Can't found resource with type -1, name odd"), 1);
    EXPECT_THROW(Entry::Resources().GetResource<TextAsset>("key"), AssetError);
}

TEST_F(Resources, AShownTextureStaysAndLeavesAtTheNextUnloadOnceNothingShowsIt) {
    std::weak_ptr<Texture> texture;
    auto& shown = Engine::Current().Root().Add<Image>("shown", Stretch());
    {
        // This pointer ends with the block, so afterwards the test holds the texture only weakly,
        // besides what the image keeps.
        const SpritePtr sprite = Entry::Resources().GetResource<Sprite>("key");
        texture = sprite->Pixels;
        shown.Sprite = sprite;
        PrepareAsScenery(*sprite);
    }
    Engine::Current().Draw();
    ASSERT_TRUE(texture.lock()->ForScale(1, 1));
    Advance(10.1s);
    ASSERT_FALSE(texture.expired());

    shown.Root().Destroy();
    Step();
    Engine::Current().Draw();
    // The clock is now a little past 19.8 s from the first draw, and past 20.1 s after the next
    // advance, so an unload due every 10 s falls between the two checks.
    Advance(9.7s);
    EXPECT_FALSE(texture.expired());
    Advance(0.3s);
    EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace keeneye
