/*
 * Builds a tiny dog from two sources and checks the skeleton, the template and the messages for
 * broken skeletons. The fixture adds the recipe for figures to the workshop, which has to happen
 * before the first build. The last test needs no workshop: it reads the real content and checks
 * what each outfit puts on.
 */
#include "content_builder/figures/figures.h"

#include <gmock/gmock.h>

#include "builder/workshop.h"
#include "content_builder/figures/girls.h"
#include "content_builder/figures/wardrobe.h"

namespace keeneye::builder {
namespace {

using testing::HasSubstr;

// The second rectangle has no id and overlaps nothing of the tail's rule: a part picked as
// "parts#tail" must not bring it along.
constexpr char kParts[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
    <rect id="tail" x="20" y="-60" width="40" height="20"/><rect width="90" height="90"/></svg>)";
// A sprite is named as file#id, and the pivot is a point of the drawing, here the tail's lower
// left corner.
constexpr char kSkeleton[] = R"({"animation": "wag",
    "bones": [{"name": "root"}, {"name": "tail", "parent": "root"}],
    "slots": [{"name": "tail", "bone": "tail", "attachment": "up"}],
    "skins": {"default": {"tail": {"up": {"sprite": "parts#tail", "pivot": [20, -40], "position": [1, 2]}}}},
    "animations": {"wag": {"duration": 1, "bones": {"tail": {"rotate": [[0, 0], [1, 9]]}},
                           "slots": {"tail": {"attachment": [[0, "up"]]}}}}})";

class Figures : public testing::Test {
protected:
    Figures() { workshop.Recipes.push_back({"figures", PlanFigures}); }

    Workshop workshop{{{"figures/dog/parts.svg", kParts}, {"figures/dog/skeleton.json", kSkeleton}}};
};

TEST_F(Figures, APartIsTrimmedToItsInkAndKeepsItsPlaceOnTheBone) {
    workshop.Build();
    const Json skeleton = Json::parse(workshop.Asset("packs/figures", "dog.skeleton"));
    const Json& tail = skeleton["skins"]["default"]["tail"]["up"];
    // The tail's middle is (40, -50), which is (20, -10) from the pivot. With y turned upwards
    // that is (20, 10), and the position (1, 2) is added.
    EXPECT_EQ(tail["position"], Json({21, 12}));
    // At 1.5 pixels a unit the tail is 60 by 30 pixels; with the margin it is 64 by 34, and 64 /
    // 1.5 = 42.67.
    EXPECT_EQ(tail["size"], Json({42.67, 22.67}));  // With two clear pixels on each side.
    EXPECT_THAT(workshop.Asset("packs/figures", "dog.template"),
                HasSubstr(R"({"name":"figure","components":[{"type":"Skeleton","data":"dog","animation":"wag"}]})"));
}

TEST_F(Figures, AMistakeIsReportedWithItsPlace) {
    // A bone may hang only on one listed before it, so naming itself as its parent fails. The key
    // at 2 does come after 0, but the animation lasts 1.
    const struct {
        const char *Right, *Wrong, *Error;
    } cases[] = {
        {R"("parent": "root")", R"("parent": "tail")", R"(bones[1]: there is no earlier bone "tail")"},
        {R"("bone": "tail")", R"("bone": "nose")", R"(slots[0]: there is no bone "nose")"},
        {"parts#tail", "parts#nose", "tail.up: nothing is drawn"},
        {"parts#tail", "nose", "tail.up: there is no nose.svg"},
        {"[1, 9]", "[2, 9]", "rotate[1]: keys must be in order"},
        {R"([0, "up"])", R"([0, "down"])", R"(there is no attachment "tail/down")"},
        {R"("animation": "wag")", R"("animation": "sit")", "animation: no such animation"},
    };
    for (const auto& [right, wrong, error] : cases) {
        // Each case starts from the good skeleton and overwrites the file, so mistakes do not add
        // up.
        workshop.Write("figures/dog/skeleton.json", ReplaceAll(kSkeleton, right, wrong));
        EXPECT_THAT(workshop.Error(), testing::AllOf(HasSubstr("figures/dog/skeleton.json"), HasSubstr(error)));
    }
}

TEST(Girls, EveryOutfitHasATopWithSleevesAndTrousersOrASkirt) {
    const SourceFolder sources(KEENEYE_CONTENT_SOURCES);
    const std::vector<Girl> girls = ReadGirls(sources);
    // Stops here on a wrong count, so the loop cannot pass by having no girls to look at.
    ASSERT_EQ(girls.size(), 18u);
    for (const Girl& girl : girls) {
        for (const Source& outfit : girl.Entry["outfits"].Items()) {
            // Gives what the chosen clothes draw on one layer; an empty string means that the
            // layer is bare.
            const auto covers = [&](const char* layer) {
                return girl.Clothes->Layer(girl.Clothes->Pick(outfit), layer);
            };
            EXPECT_NE(covers("torso"), "") << outfit.Place();
            EXPECT_NE(covers("arm"), "") << outfit.Place();
            // Joined, because a garment for the legs may stand on either layer.
            EXPECT_THAT(covers("legs") + covers("skirt"),
                        testing::ContainsRegex(R"(\.skirt|jeans|slacks|joggers|palazzo|culottes)"))
                << outfit.Place();
        }
    }
}

}  // namespace
}  // namespace keeneye::builder
