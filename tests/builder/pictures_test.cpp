/*
 * Tests the proof that a pair of pictures is fair, then the recipe that makes such pairs from a
 * scene. The proof is tried on a plain pair that passes and is spoilt in one way at a time. The
 * recipe is tried on a scene of shelves: its packs are put together again as nodes and patches,
 * and the result goes through the same proof. Broken scenes must stop the build with a message.
 */
#include "content_builder/pictures/pictures.h"

#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <webp/decode.h>

#include "builder/workshop.h"
#include "content_builder/pictures/proof.h"

namespace keeneye::builder::pictures {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kGreen{0x20, 0x90, 0x30, 0xFF};
// With the usual weights 0.299, 0.587 and 0.114 both colours come to about 100, so they differ in
// hue but hardly in brightness.
constexpr Pixel kRedOfSameBrightness{0xE0, 0x30, 0x30, 0xFF};
constexpr Pixel kWhite{0xFF, 0xFF, 0xFF, 0xFF};

/// Two copies with two fair differences, for a test to spoil.
struct Pair {
    // Runs after the members are set, so it paints on the finished copy: 60 by 60 white pixels for
    // the easy difference and 27 by 27 for the hard one.
    Pair() {
        Paint({130, 130, 60, 60}, kWhite);
        Paint({530, 530, 27, 27}, kWhite);
    }

    void Paint(Box area, Pixel color) { Changed.Draw(Image(area.Width, area.Height, color), area.X, area.Y); }
    void Prove() const { ProveFair(Original, Changed, Differences); }

    Image Original{kWholePicture.Width, kWholePicture.Height, kGreen};
    // Copies the member above, so the two must stay in this order.
    Image Changed = Original;
    // A side of 135 is the least that passes: one of the cases below fails with 134.
    std::vector<Difference> Differences{{Difficulty::Easy, {100, 100, 135, 135}},
                                        {Difficulty::Hard, {500, 500, 135, 135}}};
};

TEST(PictureProof, RejectsEveryKindOfUnfairness) {
    // If the unspoilt pair failed, the cases below would prove nothing.
    EXPECT_NO_THROW(Pair().Prove());
    // Several cases go just past a limit. The pixel at x 235 is the first one outside the area
    // from 100 to 234. A side of 401 from 100 ends at 501, over the second area's start at 500.
    // The 729 white pixels are enough for a hard difference but too few for a medium one.
    const struct {
        std::function<void(Pair&)> Spoil;
        const char* Error;
    } cases[] = {
        {[](Pair& p) { p.Paint({530, 530, 24, 12}, kGreen); }, "difference 2 is too faint"},
        {[](Pair& p) { p.Differences[1].Level = Difficulty::Medium; }, "difference 2 is too faint"},
        {[](Pair& p) { p.Paint({110, 110, 100, 100}, kRedOfSameBrightness); }, "difference 1 is too faint"},
        {[](Pair& p) { ++p.Changed.At(235, 150).B; }, "(235, 150) on differ outside every hit area"},
        {[](Pair& p) { p.Differences[0].HitArea.Height = 134; }, "hit area 1 is too small"},
        {[](Pair& p) { p.Differences[0].HitArea = {100, 100, 401, 401}; }, "hit areas 1 and 2 overlap"},
        {[](Pair& p) { p.Differences[1].HitArea.Width = 581; }, "hit area 2 leaves the picture"},
        {[](Pair& p) {
             // The moved area still holds the white square at 130 to 189, so what is wrong is only
             // the dot near the picture's corner.
             p.Differences[0].HitArea = {0, 0, 200, 200};
             p.Paint({10, 10, 4, 4}, kWhite);
         },
         "difference 1 reaches under the frame"},
    };
    for (const auto& [spoil, error] : cases) {
        Pair pair;
        spoil(pair);
        EXPECT_THAT([&] { pair.Prove(); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
}

TEST(PictureProof, RejectsAPatchWhoseEdgeCutsThroughAnotherChange) {
    Pair pair;
    pair.Paint({228, 130, 12, 12}, kWhite);  // Goes on past the hit area, which ends at 235.
    // Columns 235 to 239 of the dot lie outside the area, so a patch that ends there would show
    // half of it.
    EXPECT_THAT([&] { PatchArea(pair.Original, pair.Changed, pair.Differences[0]); },
                ThrowsMessage<std::runtime_error>(HasSubstr("changed pixels along its edge")));
}

// In a `stand` line a point is x,y, and bare numbers after it are further x on the same row:
// "100,120 360 620" gives three objects at y 120. The three lines place 9, 12 and 9 objects, 30 in
// all. The 76 bands, each 10 high, start at 0 and end at 760.
constexpr char kShelves[] = R"(colors wall #BFE3D2 #FBDDB5
define band y c
  <rect y="{y}" width="720" height="10" fill="{c}"/>
end
for i 76 band i*10 wall-i/2
group things teapot backpack automobile rooster running-shoe cat
paintable teapot backpack automobile running-shoe
stand 80 @things 100,120 360 620 100,400 360 620 100,680 360 620
stand 50 @things 60,240 180 300 420 540 660 60,540 180 300 420 540 660
stand 36 @things 230,120 490 230,400 490 230,680 490 230,300 490 360,740
)";

class Pictures : public testing::Test {
protected:
    Pictures() { workshop.Recipes.push_back({"pictures", PlanPictures}); }

    // Decodes the sprite named by the node's first component. The header is read first, as the
    // image must have its full size before the pixels are written straight into it.
    Image SpriteOf(const std::string& pack, const Json& node) const {
        const std::string bytes = workshop.Asset(pack, node["components"][0]["sprite"].get<std::string>() + ".webp");
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        int width = 0, height = 0;
        WebPGetInfo(data, bytes.size(), &width, &height);
        Image image(width, height);
        WebPDecodeRGBAInto(data, bytes.size(), &image.Pixels[0].R, image.Pixels.size() * sizeof(Pixel),
                           width * int(sizeof(Pixel)));
        return image;
    }

    /// The pixels that the game gives a node, whose position is relative to its parent's middle, y up.
    static Box AreaOf(const Json& node, Box parent) {
        const auto pixels = [&](const char* key, int axis) { return node[key][axis].get<double>() * kDensity; };
        const double width = pixels("size", 0), height = pixels("size", 1);
        // Starts from the parent's middle, takes off half the node's size and adds the position,
        // with y turned round because pixels count downwards. In a parent of 200 by 200 at 0,0, a
        // node of 100 by 100 pixels moved by 10,10 lands at 60,40.
        return {int(std::lround(parent.X + (parent.Width - width) / 2 + pixels("position", 0))),
                int(std::lround(parent.Y + (parent.Height - height) / 2 - pixels("position", 1))),
                int(std::lround(width)), int(std::lround(height))};
    }

    Workshop workshop{{{"pictures/scenes/shelves.scene", kShelves}}};
};

TEST_F(Pictures, APackPutTogetherAsTheGameDoesIsFairAndSeamless) {
    workshop.Build();
    std::multiset<int> difficulties;
    for (const Json& record : Json::parse(workshop.Output("server/pictures.json"))) {
        const std::string id = record["resource_id"], pack = "packs/" + id;
        SCOPED_TRACE(id);
        difficulties.insert(record["difficulty"].get<int>());
        const Json nodes = Json::parse(workshop.Asset(pack, id + ".template"))["children"];
        // The first node is the whole original, and the other five are the differences.
        ASSERT_EQ(nodes.size(), 6u);
        const Image original = SpriteOf(pack, nodes[0]);
        Image changed = original;
        std::vector<Difference> differences;
        for (size_t number = 1; number < nodes.size(); ++number) {
            const Json &node = nodes[number], &image = node["children"][0];
            EXPECT_EQ(node["components"][0]["id"], number);
            EXPECT_EQ(node["components"][0]["difficulty"], record["differences"][number - 1]);
            // The node itself is the area to hit; its child is the patch, placed relative to that
            // area.
            differences.push_back({node["components"][0]["difficulty"], AreaOf(node, kWholePicture)});
            const Box patch = AreaOf(image, differences.back().HitArea);
            changed.Draw(SpriteOf(pack, image), patch.X, patch.Y);
            // No remainder is negative inside the picture, so a sum of 0 means that all four are
            // multiples of 12.
            EXPECT_EQ(patch.X % 12 + patch.Y % 12 + patch.Width % 12 + patch.Height % 12, 0);
            // The change keeps 4 pixels away from the patch's edges, so the rim matches the
            // original and no seam shows.
            EXPECT_TRUE(Contains(Grown(patch, -4), Compare(original, changed, patch).Bounds));
        }
        EXPECT_NO_THROW(ProveFair(original, changed, differences));
    }
    // One scene gives six pictures, two of each difficulty; the multiset sorts them.
    EXPECT_THAT(difficulties, testing::ElementsAre(0, 0, 1, 1, 2, 2));
}

TEST_F(Pictures, AMistakeInASceneStopsTheBuild) {
    const struct {
        const char *Right, *Wrong, *Error;
    } cases[] = {
        {"wall-i/2", "wal-i/2", R"(shelves.scene:5: nothing is called "wal")"},
        {" wall-i/2", "", R"(shelves.scene:5: "c" is not given)"},
        {"#FBDDB5", "#FBDD", R"(shelves.scene:1: "#FBDD" is not a colour)"},
        {"stand 50 @things", "stand 50 @thing", R"(shelves.scene:9: there is no group "@thing")"},
        {"rooster", "roster", R"(shelves.scene:8: there is no object "roster")"},
        {"for i 76", "for i 75", "the backdrop has a hole at 0,750"},
        {" 360,740", "", "it shows 29 objects"},
        {"stand", "fixed stand", "there is no room for 5 fair differences"},
    };
    for (const auto& [right, wrong, error] : cases) {
        workshop.Write("pictures/scenes/shelves.scene", ReplaceAll(kShelves, right, wrong));
        EXPECT_THAT(workshop.Error(), HasSubstr(error));
    }
}

}  // namespace
}  // namespace keeneye::builder::pictures
