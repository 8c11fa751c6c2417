#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

using Text = EngineFixture;

TEST_F(Text, FormatsFillNumbersSpansAndDates) {
    EXPECT_EQ(Format("{1}/{0} {{{2}}} {3}", 5, "a", true, 2.5), "a/5 {True} 2.5");
    EXPECT_EQ(Format("{0:D2}:{1:D2} {2:D2} {3:F1}", 7, 123, -4, 0.26), "07:123 -04 0.3");
    EXPECT_EQ(Format("{0:mm\\:ss} {1:mm\\:ss} {1:hh}", 75.9s, 3725s), "01:15 02:05 01");
    EXPECT_EQ(Format("{0:yyyy-MM-ddTHH\\:mm\\:ss}", UtcTime(1714568829s)), "2024-05-01T13:07:09");
}

TEST_F(Text, AMalformedFormatIsShownAsItStands) {
    ExpectError("Malformed format");
    for (const char* format : {"{1}", "{0", "a}b", "{}", "{x}", "{-1}", "{0:Q}", "{0:D999999999}", "{99999999999}"}) {
        EXPECT_EQ(Format(format, 1), format);
    }
    EXPECT_EQ(Format("{0:mm\\}", 1s), "{0:mm\\}");
}

TEST_F(Text, CuttingAndCasingKnowTheirScripts) {
    EXPECT_EQ(unicode::Truncate("ab\U0001F600", 3), "ab");
    EXPECT_EQ(unicode::Truncate("abe\u0301", 3), "ab");
    EXPECT_EQ(unicode::Truncate("Привет", 4), "Прив");
    EXPECT_EQ(unicode::ToUpper("iß", "tr"), "İSS");
}

TEST_F(Text, ALabelWrapsThenShrinksAndKnowsWhenItCannotFit) {
    auto& label = root.Add<Label>("label", {}, {300, 200}, TextFormat{.Size = 50, .Wrap = true});
    label.Text = "Spot the difference";
    EXPECT_EQ(label.Layout().FontSize, 50);
    EXPECT_LT(label.Layout().Characters[9].Pen.y, label.Layout().Characters[7].Pen.y);

    label.Format.Wrap = false;
    EXPECT_LT(label.Layout().FontSize, 50);
    EXPECT_LE(label.Layout().Extent.x, 300.5);
    EXPECT_FALSE(label.Layout().Overflows);

    label.Text += label.Text + label.Text;
    EXPECT_TRUE(label.Layout().Overflows);
}

TEST_F(Text, TagsAreReadOnlyInRichText) {
    auto& label = root.Add<Label>("label");
    label.Text = "a<color=#FF0000>b</color><c";
    EXPECT_EQ(label.Layout().Characters.size(), label.Text.size());

    label.Format.RichText = true;
    const auto& characters = label.Layout().Characters;
    ASSERT_EQ(characters.size(), 4);
    EXPECT_EQ(characters[1].Ink, Color::Hex(0xFF0000));
    EXPECT_EQ(characters[2].Ink, std::nullopt);
}

TEST_F(Text, ALabelThatWaitsToBeShownMakesItsGlyphsOverSeveralFramesAndThenShowsWhole) {
    Node& card = root.AddChild("card");
    auto& label = card.Add<Label>("label", {}, {1800, 200}, TextFormat{.Size = 40, .Wrap = true});
    label.Text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
    label.Outline = kBlack;
    engine.Scene().ShowWhenReady(card);
    int frames = 1;
    while (engine.Paint(LatePictures::LeaveOut).vertices.empty() && frames < 30) ++frames;
    EXPECT_GT(frames, 3) << "124 glyphs at most 20 a frame";
    EXPECT_LE(frames, 15);
    EXPECT_EQ(engine.Paint(LatePictures::LeaveOut).vertices.size(), 4u * 124) << "every one of them";
}

}  // namespace
}  // namespace keeneye
