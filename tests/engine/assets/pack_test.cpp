/*
 * Exercises Pack over three ways in: the bytes of a zip, a zip on disk, and files handed over
 * directly. Assets are looked up by name and type, shared while in use, and given up by
 * UnloadUnused once nobody outside holds them. A pack that cannot be opened throws, whereas a
 * malformed asset gives null and reports an error that ExpectError picks up.
 */
#include "engine/assets/pack.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/built_in.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Packs = EngineFixture;

TEST_F(Packs, LoadsEachKindOfAssetByNameAndType) {
    const auto pack =
        Pack::Open(ZipPack("things", {{"coin.webp", BlankPicture(64, 32)},
                                      {"coin.sprite", R"({"density": 2, "border": [1, 2, 3, 4]})"},
                                      {"all.atlas", R"({"image": "coin", "sprites": {"edge": [48, 0, 16, 8]}})"},
                                      {"Texts/hello.txt", "Hello"},
                                      {"glow.material", R"({"additive": true})"}}));
    EXPECT_EQ(pack->Name(), "things");

    const SpritePtr coin = pack->Require<Sprite>("coin");
    // The settings in coin.sprite apply to coin.webp: 64 by 32 pixels at density 2 make 32 by 16
    // units.
    EXPECT_EQ(coin->Size, Vec2(32, 16));
    EXPECT_EQ(coin->BorderMax, Vec2(3, 4));
    EXPECT_EQ(pack->Load<Sprite>("coin"), coin);

    const SpritePtr edge = FindSprite(pack->Load<SpriteAtlas>("all"), "edge");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Size, Vec2(8, 4));
    // The area is a fraction of the picture: x runs from 48/64 to 64/64 and y from 0 to 8/32.
    EXPECT_EQ(edge->Area, (Rect{{0.75f, 0}, {1, 0.25f}}));

    EXPECT_EQ(pack->Require<TextAsset>("Texts/hello")->Text, "Hello");
    EXPECT_TRUE(pack->Require<Material>("glow")->Additive);
    EXPECT_FALSE(pack->Load<TextAsset>("coin"));
}

TEST_F(Packs, ADamagedFileIsRefused) {
    const std::string whole = ZipPack("things", {{"a.txt", "some words"}});
    std::string flipped = whole, swollen = whole;
    // One changed bit breaks the entry's checksum. Finding the word in the archive relies on
    // ZipPack storing text uncompressed.
    flipped[flipped.find("words")] ^= 1;
    // Counted from the signature of the central directory record, whose bytes 24 to 27 hold the
    // uncompressed size, low byte first. With 0x7F on top, the 10 bytes claim to be over two
    // billion.
    constexpr std::size_t kHighByteOfSize = 27;
    swollen[swollen.find("PK\x01\x02") + kHighByteOfSize] = 0x7F;

    for (const std::string& file : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), flipped}) {
        EXPECT_THROW(Pack::Open(file), AssetError) << file.size();
    }
    EXPECT_THAT([&] { Pack::Open(swollen); }, ThrowsMessage<AssetError>(HasSubstr("too large")));
    EXPECT_THAT([] { OpenBuiltIn("nowhere"); }, ThrowsMessage<AssetError>(HasSubstr("nowhere/resources.pack")));
}

TEST_F(Packs, APackOnDiskHoldsOnlyWhatIsAskedForAndOutlivesItsFile) {
    const TemporaryFolder folder;
    const std::string path = folder.path + "/things";
    std::string file = ZipPack("things", {{"a.txt", "first"}, {"b.txt", "second"}, {"c.txt", "third"}});
    // Pack::Open refuses such damage at once; on disk it shows when the entry is loaded, so the
    // other two stay usable.
    file[file.find("third")] ^= 1;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is opened.
    std::ofstream(path) << file;
    const auto pack = Pack::OpenOnDisk(path);
    std::filesystem::remove(path);
    EXPECT_THROW(Pack::OpenOnDisk(path), AssetError);

    EXPECT_EQ(pack->Name(), "things");
    EXPECT_EQ(pack->Require<TextAsset>("a")->Text, "first");
    EXPECT_FALSE(pack->Load<TextAsset>("absent"));
    EXPECT_FALSE(pack->Load<TextAsset>("c"));
    ExpectError("c.txt\" is damaged");
    // Neither the absent nor the damaged file left anything; "a" alone is held.
    EXPECT_EQ(pack->Entries().size(), 1u);
    pack->UnloadUnused();
    EXPECT_TRUE(pack->Entries().empty());
    // Read afresh from the deleted file, which the pack must therefore keep open.
    EXPECT_EQ(pack->Require<TextAsset>("a")->Text, "first");
}

TEST_F(Packs, AMalformedAssetIsNamedAndSpoilsNoOther) {
    Pack pack("things", {{"coin.webp", BlankPicture(8, 8)},
                         {"smudge.webp", "no picture"},
                         {"noise.ogg", "no sound"},
                         {"all.atlas", R"({"image": "coin", "sprites": {"edge": [4, 4, 8, 8]}})"}});
    EXPECT_FALSE(pack.Load<Sprite>("smudge"));
    EXPECT_FALSE(pack.Load<AudioClip>("noise"));
    EXPECT_FALSE(pack.Load<SpriteAtlas>("all"));
    EXPECT_TRUE(pack.Load<Sprite>("coin"));
    for (const char* error : {"smudge", "noise", "sprites: edge: outside the picture"}) ExpectError(error);
}

TEST_F(Packs, ASpriteWithImpossibleSettingsIsRefused) {
    // Zero and values near both ends of the float range are refused as densities; a border may be
    // neither wider than the 8 pixels of the picture nor negative.
    for (const char* settings : {R"({"density": 0})", R"({"density": 1e-45})", R"({"density": 3e38})",
                                 R"({"border": [0, 0, 9, 0]})", R"({"border": [0, -1, 0, 0]})"}) {
        Pack pack("things", {{"coin.webp", BlankPicture(8, 8)}, {"coin.sprite", settings}});
        EXPECT_FALSE(pack.Load<Sprite>("coin")) << settings;
    }
    for (const char* error : {"the density is out of range", "the border is outside the picture"}) ExpectError(error);
}

TEST_F(Packs, UnloadingFreesATextureWithItsLastUser) {
    Pack pack("things", {{"sheet.webp", BlankPicture(8, 8)},
                         {"all.atlas", R"({"image": "sheet", "sprites": {"edge": [0, 0, 4, 4]}})"}});
    SpritePtr edge = FindSprite(pack.Load<SpriteAtlas>("all"), "edge");
    const std::weak_ptr<Texture> texture = edge->Pixels;

    pack.UnloadUnused();
    // The edge still holds the texture, so the sheet shares it rather than getting a second copy.
    EXPECT_EQ(pack.Load<Sprite>("sheet")->Pixels, texture.lock());

    edge = nullptr;
    pack.UnloadUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Packs, UnloadingWithinABudgetFreesNoMoreAndFinishesLater) {
    Pack pack("things", {{"a.txt", "first"}, {"b.txt", "second"}, {"c.txt", "third"}});
    // Weak pointers watch the texts without counting as users, so all three are free to go.
    std::vector<std::weak_ptr<const TextAsset>> texts;
    for (const char* name : {"a", "b", "c"}) texts.emplace_back(pack.Load<TextAsset>(name));
    const auto freed = [&] { return std::ranges::count_if(texts, [](const auto& text) { return text.expired(); }); };

    int budget = 2;
    EXPECT_FALSE(pack.UnloadUnused(budget));
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(freed(), 2);
    budget = 2;
    // One text is left: freeing it takes 1 of the budget of 2, and the return value says that the
    // work is done.
    EXPECT_TRUE(pack.UnloadUnused(budget));
    EXPECT_EQ(budget, 1);
    EXPECT_EQ(freed(), 3);
}

}  // namespace
}  // namespace keeneye
