#include <algorithm>
#include <numeric>

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "engine/draw/font_fallbacks.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "platform/platform.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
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

/// The characters as they stand in the layout, and the order in which they are shown from left to right.
struct Shown {
    std::u32string Codes;
    std::vector<int> LeftToRight;
};

Shown Show(Label& label, std::string text) {
    label.Text = std::move(text);
    Shown shown;
    const auto& characters = label.Layout().Characters;
    for (const auto& character : characters) shown.Codes += character.Code;
    shown.LeftToRight.resize(characters.size());
    std::iota(shown.LeftToRight.begin(), shown.LeftToRight.end(), 0);
    std::ranges::sort(shown.LeftToRight, {}, [&](int i) { return characters[i].Pen.x; });
    return shown;
}

TEST_F(Text, OtherScriptsAndEmojiComeFromTheFallbacksAndRunInTheirOwnDirection) {
    Font& font = engine.Font(FontWeight::Black);
    auto& label = root.Add<Label>("label");

    // A Hebrew word inside a Latin line reads from right to left, and the line around it from left to right. A number
    // after it counts as part of it.
    EXPECT_THAT(Show(label, "Dan שלום 7").LeftToRight, ElementsAre(0, 1, 2, 3, 9, 8, 7, 6, 5, 4));
    // A Hebrew line starts at the right, and its brackets face the other way.
    const Shown hebrew = Show(label, "(דן) 7");
    EXPECT_THAT(hebrew.LeftToRight, ElementsAre(5, 4, 3, 2, 1, 0));
    EXPECT_EQ(hebrew.Codes.front(), U')');
    // Arabic letters are joined: an initial seen, the lam-alef that follows it, and a meem that stands alone.
    const Shown arabic = Show(label, "سلام");
    EXPECT_EQ(arabic.Codes, U"\uFEB3\uFEFC\uFEE1");
    EXPECT_THAT(arabic.LeftToRight, ElementsAre(2, 1, 0));
    // An emoji joined with invisible characters takes no room for them.
    const Shown emoji = Show(label, "Ada \U0001F98A\uFE0F");
    EXPECT_EQ(label.Layout().Characters.back().Advance, 0);

    for (const char32_t code : hebrew.Codes + arabic.Codes + U"\U0001F98A") {
        if (code == U' ') continue;
        EXPECT_TRUE(font.HasGlyph(code)) << int(code);
        EXPECT_TRUE(font.Find(code, 40, 0).Page) << int(code);
    }
    EXPECT_TRUE(font.Find(U'\U0001F98A', 40, 0).Colored);
    EXPECT_FALSE(font.Find(U'\U0001F98A', 40, 4).Colored);
    EXPECT_FALSE(font.Find(U'D', 40, 0).Colored);
}

TEST_F(Text, AFallbackThatIsMissingIsPassedOver) {
    const platform::Platform& system = engine.Platform();
    FontFallbacks fallbacks{system.graphics, {"/no/such/font.ttf", system.graphics.FallbackFonts().at(1)}};
    Font font{system.graphics, system.graphics.OpenFont(*builtIn->File("Fonts/Black.ttf")), &fallbacks};
    EXPECT_TRUE(font.HasGlyph(U'ש'));
    EXPECT_FALSE(font.HasGlyph(U'\U0001F98A'));
    // What no typeface has still takes room, and is drawn as the font's own sign for a missing character.
    const TextLayout layout = TextLayout::Make(font, "\U0001F98A", {}, {});
    EXPECT_GT(layout.Extent.x, 0);
    font.Find(U'\U0001F98A', 40, 0);
}

TEST_F(Text, ANameThatCannotFitEndsInAnEllipsis) {
    auto& label = root.Add<Label>("label", {}, {192, 56}, TextFormat{.Size = 42, .Ellipsis = true});
    label.Text = "Ada";
    EXPECT_EQ(label.Layout().Characters.size(), 3);
    std::string name;
    for (int i = 0; i < 83; ++i) name += "Wolf";
    label.Text = name;
    const TextLayout& cut = label.Layout();
    EXPECT_FALSE(cut.Overflows);
    EXPECT_LE(cut.Extent.x, 192.5);
    EXPECT_EQ(cut.Characters.back().Code, U'…');
    EXPECT_GT(cut.Characters.size(), 4);

    label.Text = "שלום עולם " + name;
    EXPECT_FALSE(label.Layout().Overflows);
    EXPECT_EQ(label.Layout().Characters.back().Code, U'…');
    label.Format.Ellipsis = false;
    EXPECT_TRUE(label.Layout().Overflows);
}

TEST_F(Text, ALabelThatWaitsToBeShownMakesItsGlyphsOverSeveralFramesAndThenShowsWhole) {
    // Each at a size of its own, as glyphs once made are there for all.
    struct Case {
        const char* name;
        float alpha, scale, size;
    };
    for (const auto [name, alpha, scale, size] :
         {Case{"whole", 1, 1, 40}, Case{"fading in", 0, 1, 80}, Case{"springing up", 1, 0, 56}}) {
        SCOPED_TRACE(name);
        Node& card = root.AddChild("card");
        auto& label = card.Add<Label>("label", {}, {1800, 200}, TextFormat{.Size = size, .Wrap = true});
        label.Text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
        label.Outline = kBlack;
        card.Alpha = alpha;
        card.Scale = Vec2(scale);
        engine.Scene().ShowWhenReady(card);
        int frames = 0;
        while (engine.Scene().HasUnready() && frames < 30) {
            engine.Paint(LatePictures::LeaveOut);
            ++frames;
        }
        EXPECT_GT(frames, 3) << "124 glyphs at most 20 a frame";
        EXPECT_LE(frames, 15);
        card.Alpha = 1;
        card.Scale = Vec2(1);
        EXPECT_EQ(engine.Paint(LatePictures::LeaveOut).vertices.size(), 4u * 124) << "every one of them";
        card.Destroy();
        engine.Step();
    }
}

TEST_F(Text, TheFrameThatAsksForAWaitLeavesWhatWaitsToTheNext) {
    Node& card = root.AddChild("card");
    card.Add<Label>("label", {}, {600, 100}, TextFormat{.Size = 40}).Text = "Ready";
    engine.Scene().ShowWhenReady(card);
    EXPECT_TRUE(engine.Paint(LatePictures::LeaveOut).vertices.empty()) << "making the card took that frame's time";
    EXPECT_FALSE(engine.Paint(LatePictures::LeaveOut).vertices.empty()) << "five glyphs fit in the next";
}

}  // namespace
}  // namespace keeneye
