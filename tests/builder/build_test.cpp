/*
 * Builds small sets of sources in workshops and checks the packs, the server's files and the error
 * messages that come out. The first tests follow one good set from source to asset, the next ones
 * build the same workshop again to see what is redone, and the mistakes are tried one at a time on
 * top of the good set. Output is compared through `Hashes`, so a single changed, added or missing
 * file shows. The last test leaves workshops aside and draws with the art library from the real
 * content sources.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>

#include "builder/workshop.h"

namespace keeneye::builder {
namespace {

using testing::HasSubstr;

// One small source of several kinds, tied together by id: the effect and the rule both use the
// sprite "dot", and the rule's title is the text "yes". The `*` line gives the text for each
// language without a line of its own. The rectangle fills only the left half of the sprite, which
// the test of colours relies on.
const Files kSources = {
    {"texts/a.txt", "[yes]\nen: Yes {0}\nru: {0} Да\n*: Ja {0}\n"},
    {"sprites/a/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4" data-border="1 2 3 0">
                             <rect width="4" height="4" fill="#FF0000" opacity="0.5"/></svg>)"},
    {"effects/puff.json", R"({"Duration": 2, "children": [{"components": [{"type": "Image", "sprite": "dot"}]}]})"},
    {"sound/a.score", "[ding] step 0.1\nmarimba 0: c5 e5\n"},
    {"rules/a.json", R"({"things": [{"title": "yes", "icon_res_id": "dot"}]})"},
};

// A folder's path or the time of the build must not find its way into the output, or the hashes
// would differ.
TEST(Build, GivesTheSameBytesInAnotherFolder) {
    Workshop first(kSources), second(kSources);
    first.Build();
    second.Build();
    EXPECT_EQ(first.Hashes(), second.Hashes());
}

TEST(Build, LeadsFromTheManifestAndTheBuiltInDatabaseToEveryAsset) {
    Workshop workshop(kSources);
    workshop.Build();

    const Json manifest = Json::parse(workshop.Asset("packs/android", "assetbundlemanifest.json"));
    EXPECT_EQ(workshop.Output("server/main_packs.json"), R"(["database","effects","sounds"])");
    for (const std::string pack : {"database", "effects", "sounds"}) {
        // The manifest names the hash of each pack's bytes, so a pack that changes has to change
        // the manifest too.
        EXPECT_EQ(manifest["packs"][pack], Hash(workshop.Output("packs/" + pack)));
    }
    const std::string builtIn = workshop.Asset("resources.pack", "MainResourceDatabase.json");
    // "dot" has no "Bundle", as it lies in resources.pack itself; the database below names the
    // pack that holds it.
    EXPECT_THAT(builtIn, HasSubstr(R"({"Id":"dot","Path":"dot","Type":1})"));
    EXPECT_THAT(builtIn, HasSubstr(R"("Path":"main_resource_database","Bundle":"database","Type":5})"));
    EXPECT_THAT(
        workshop.Asset("packs/database", "main_resource_database.json"),
        HasSubstr(R"("VisualEffects":[{"Id":"puff","Path":"puff","Bundle":"effects","Type":0,"Duration":2.0}])"));
    EXPECT_EQ(workshop.Asset("packs/effects", "dot.sprite"), R"({"density":2.0,"border":[1.0,2.0,3.0,0.0]})");
    // Italian has no line in the source, so its column shows the text of `*`.
    EXPECT_THAT(
        workshop.Output("server/localization.tsv"),
        testing::AllOf(testing::StartsWith("KEY\tEN\tRU\tIT\t"), HasSubstr("\nyes\tYes {0}\t{0} Да\tJa {0}\t")));
}

TEST(Build, KeepsColoursStraightAndCarriesThemPastTheEdge) {
    Workshop workshop(kSources);
    workshop.Build();
    const std::string file = workshop.Asset("resources.pack", "dot.webp");
    // The view box is 8 by 4 and the density is 2, which makes 16 by 8 pixels.
    Image image(16, 8);
    ASSERT_TRUE(WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                                   reinterpret_cast<uint8_t*>(image.Pixels.data()), 16 * 8 * 4, 16 * 4));
    // Column 7 is the last painted one, as 4 units make 8 pixels. Half opacity gives alpha 128
    // while red stays at 255, so the colour is not multiplied by alpha.
    EXPECT_EQ(image.At(7, 3), (Pixel{255, 0, 0, 128}));
    // The first clear pixel keeps the red of its neighbour. With black here, smoothing between the
    // two would draw a dark rim.
    EXPECT_EQ(image.At(8, 3), (Pixel{255, 0, 0, 0}));
}

TEST(Build, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Workshop workshop(kSources);
    workshop.Build();
    // Nothing was touched since the first build, so each job's result has to come from the cache.
    const BuildReport unchanged = workshop.Build();
    EXPECT_EQ(unchanged.JobsRun, 0);
    EXPECT_EQ(unchanged.FilesWritten, 0);

    // One note differs, which concerns a single job and the one pack made from it.
    workshop.Write("sound/a.score", "[ding] step 0.1\nmarimba 0: c5 g5\n");
    const BuildReport changed = workshop.Build();
    EXPECT_EQ(changed.JobsRun, 1);
    EXPECT_EQ(changed.FilesWritten, 2);  // The pack and the manifest.

    // Without any sound the pack is no longer made, and the old one must not stay behind in the
    // output.
    workshop.Write("sound/a.score", "");
    workshop.Build();
    EXPECT_FALSE(workshop.Hashes().contains("packs/sounds"));
}

TEST(Build, MakesAgainWhatIsDamagedInTheCache) {
    Workshop workshop(kSources);
    const int jobs = workshop.Build().Jobs;
    for (const auto& entry : std::filesystem::directory_iterator(workshop.Paths.Cache)) {
        // Cutting off the last tenth leaves files that exist and begin correctly, so their
        // presence alone must not count as a hit.
        std::filesystem::resize_file(entry, entry.file_size() * 9 / 10);
    }
    const BuildReport report = workshop.Build();
    EXPECT_EQ(report.JobsRun, jobs);
    // The jobs give the same bytes as before, and the output already has them.
    EXPECT_EQ(report.FilesWritten, 0);
}

TEST(Build, NamesTheFileAndPlaceOfAMistakeAndLeavesTheOutputAlone) {
    const struct {
        const char *File, *Text, *Error;
    } cases[] = {
        {"texts/b.txt", "\n[no]\nen ru it de nl es pt pl ro tr fr cs: No",
         R"(texts/b.txt:2: "no" has no text in sv, id)"},
        {"texts/b.txt", "[no]\nde: Nein {1}\n*: No {0}", "texts/b.txt:2: the placeholders differ"},
        {"texts/b.txt", "[no]\nen: No\nen: Nay", R"(texts/b.txt:3: "no" already has a text in en)"},
        {"texts/b.txt", "[no]\n*: a\tb", "texts/b.txt:2: a text cannot hold a tab"},
        {"texts/b.txt", "[yes]\n*: Aye", R"(texts/b.txt:1: "yes" already stands at texts/a.txt:1)"},
        {"texts/b.txt", "[no]\nid: 不\n*: No", R"(texts/b.txt:2: the font has no "不")"},
        {"sprites/b.json", "{\n\"cup\": }", "sprites/b.json: parse error at line 2"},
        {"sprites/b.json", R"({"cup": {}, "cup": {}})", R"(sprites/b.json: the key "cup" stands twice)"},
        {"sprites/b.json", R"({"cup": {"art": "teapot", "size": "big"}})",
         "sprites/b.json: cup.size: expected a number"},
        {"sprites/b.json", R"({"cup": {"art": "teapot", "side": 4}})", "sprites/b.json: cup.side: unknown key"},
        {"sprites/b.json", R"({"cup": {"art": "teapop"}})",
         R"(sprites/b.json: cup: the art library has no object "teapop")"},
        {"sprites/b/cup.svg", "<svg><g></svg>", "sprites/b/cup.svg: bad SVG"},
        {"effects/b.json", R"({"components": [{"sprite": "cup"}]})",
         "effects/b.json: components[0].sprite: there is no sprite"},
        {"effects/b.json", R"({"components": [{"data": "cat"}]})",
         R"(b.template: components[0].data: the pack has no "cat")"},
        {"effects/dot.json", "{}", R"(the resource id "dot" is already taken)"},
        {"rules/b.json", R"({"a": [{"res_id": "cup"}]})", R"(rules/b.json: a[0].res_id: there is no resource "cup")"},
        {"rules/b.json", R"({"a": [{"name": "cup"}]})", R"(rules/b.json: a[0].name: there is no text "cup")"},
        {"tutorial/b.json", R"({"tutorialLocalizationKeys": ["cup"]})",
         R"(tutorial/b.json: tutorialLocalizationKeys[0]: there is no text "cup")"},
        {"sound/b.score", "[b] step 1\nharp 0: c4 h4", R"(sound/b.score:2: "h4" is not a note)"},
        {"sound/b.score", "[b] tempo 90\nchords: C\nharp 0: c4 d4 e4",
         "sound/b.score:3: bar 1 has 3 steps for 4 beats"},
        {"sound/b.score", "[b] step 1\nharp 0: . .", "sound/b.score:2: this part makes no sound"},
        // Last, as a mistake's file is removed after it.
        {"texts/nicknames.json", R"([{"faces": [], "nicknames": ["Ann"]}])", "these nicknames have no avatars"},
        {"texts/nicknames.json", R"([{"faces": ["cup"], "nicknames": ["Ann"]}])",
         "there is no such avatar in sprites/avatars.json"},
    };
    Workshop workshop(kSources);
    workshop.Build();
    const Files before = workshop.Hashes();
    for (const auto& mistake : cases) {
        workshop.Write(mistake.File, mistake.Text);
        EXPECT_THAT(workshop.Error(), HasSubstr(mistake.Error));
        // A build that fails must leave the last good output whole, with no file half replaced.
        EXPECT_EQ(workshop.Hashes(), before);
        // Takes the mistake away again, so that the next case is reported for its own fault and
        // not for this one.
        std::filesystem::remove(workshop.Paths.Sources / mistake.File);
    }
}

TEST(Art, KeepsTheIdsOfLibraryObjectsApartFromTheDocumentsOwn) {
    const SourceFolder sources(KEENEYE_CONTENT_SOURCES);
    const Art art(sources);
    const std::string body = art.Body("crystal-ball", "");
    // Finds the id that the library object gives to one of its own gradients; 5 is the length of
    // "url(#".
    const size_t id = body.find("url(#") + 5;
    // A lime gradient under that very id, put first in the document so that it could win the
    // lookup.
    const std::string rival = fmt::format(R"(<linearGradient id="{}"><stop stop-color="lime"/></linearGradient>)",
                                          body.substr(id, body.find(')', id) - id));
    const std::string use = R"(<use href="art:crystal-ball" width="128" height="128"/>)";

    const Image alone = art.Draw(Svg(128, 128, use));
    // Shows that something is drawn at all; otherwise the next line could compare two blank
    // images.
    EXPECT_GT(alone.Bounds().Height, 100);
    EXPECT_TRUE(art.Draw(Svg(128, 128, rival + use)).Pixels == alone.Pixels);
    // The counterproof: with the body pasted in directly, the rival does change the picture, so
    // the ids really clash.
    EXPECT_FALSE(art.Draw(Svg(128, 128, rival + body)).Pixels == art.Draw(Svg(128, 128, body)).Pixels);
}

}  // namespace
}  // namespace keeneye::builder
