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

/// The glyphs of a label's text from left to right, each as its number in its typeface and the index of the first
/// character that it stands for: "id@cluster", with a space between.
std::string GlyphRun(Label& label, std::string text) {
    label.Text = std::move(text);
    std::string run;
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
        run += (run.empty() ? "" : " ") + std::to_string(glyph.Id) + "@" + std::to_string(glyph.Character);
    return run;
}

TEST_F(Text, EachScriptIsShapedInTheTypefaceThatCoversIt) {
    // As an outside shaper gives them for the same typefaces: Nunito for Latin, spaces, brackets and digits, and
    // Debian's Noto and WenQuanYi for the rest. Right-to-left runs come reversed, with their brackets mirrored.
    struct Case {
        const char* script;
        const char* text;
        const char* glyphs;
    };
    const Case cases[] = {
        {"a conjunct, a virama and a vowel sign after its consonant", "प्रियंका", "607@0 274@0 51@4 6@4 25@6 66@6"},
        {"marks stacked on one another", "ผู้ยิ่งใหญ่", "78@0 103@0 47@0 136@3 92@3 44@3 58@6 89@7 19@8 137@9 42@9"},
        {"letters joined, read from the right", "ليلى حسن", "832@7 1079@6 417@5 855@4 717@2 1492@1 667@0"},
        {"a lam and an alef as one", "سلام", "769@3 705@1 1077@0"},
        {"Hebrew inside a Latin line", "Dan (דן) 7", "39@0 242@1 363@2 855@3 885@4 24@6 16@5 886@7 855@8 791@9"},
        {"a Hebrew line, its brackets turned", "(דן) 7", "791@5 855@4 885@3 24@2 16@1 886@0"},
        {"a family joined with joiners", "👩‍👩‍👧‍👦", "2356@0"},
        {"a skin tone", "👍🏽", "2051@0"},
        {"a flag", "🇺🇦", "1754@0"},
        {"an emoji and its selector", "Ada 🦊️", "1@0 280@1 242@2 855@3 1205@4 3@4"},
        {"a combining accent, composed", "Ae\u0301", "1@0 289@1"},
        {"a kerned pair", "AV", "1@0 217@1"},
        {"Chinese, Korean and Japanese", "王小明 김민준 さくら",
         "11578@0 5566@1 8125@2 855@3 23475@4 26991@5 30323@6 855@7 1492@8 "
         "1486@9 1544@10"},
    };
    auto& label = root.Add<Label>("label");
    for (const auto& [script, text, glyphs] : cases) EXPECT_EQ(GlyphRun(label, text), glyphs) << script;
}

TEST_F(Text, ANameSetInALineTurnsNothingAroundItNorItself) {
    auto& label = root.Add<Label>("label");
    const auto leftToRight = [&](std::string text) {
        label.Text = std::move(text);
        std::u32string shown;
        for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
            shown += label.Layout().Characters[glyph.Character].Code;
        std::erase_if(shown, unicode::IsInvisible);
        return unicode::Encode(shown);
    };
    EXPECT_EQ(leftToRight("Winner: " + unicode::Isolated("\u202Eevil") + "!"), "Winner: evil!");
    EXPECT_EQ(leftToRight(unicode::Isolated("דן") + " 7"), "ןד 7") << "the number is not the name's";
    EXPECT_EQ(leftToRight("\u202Eevil"), "live") << "text of the game's own obeys its controls";
}

TEST_F(Text, GlyphsAreMadeOnceForEachTypefaceAndSize) {
    Font& font = engine.Font(FontWeight::Black);
    auto& label = root.Add<Label>("label");
    label.Text = "Ada 🦊 שלום";
    const auto& glyphs = label.Layout().Glyphs;
    ASSERT_EQ(glyphs.size(), 10);
    const TextLayout::Glyph &a = glyphs[0], &fox = glyphs[4], &shin = glyphs[9];
    EXPECT_NE(a.Face, fox.Face);
    EXPECT_NE(a.Face, shin.Face);
    EXPECT_TRUE(font.Find(fox.Face, fox.Id, 40, 0).Colored);
    EXPECT_FALSE(font.Find(fox.Face, fox.Id, 40, 4).Colored);
    EXPECT_FALSE(font.Find(a.Face, a.Id, 40, 0).Colored);
    // The same number in two typefaces is two glyphs.
    EXPECT_TRUE(font.Prepare(shin.Face, a.Id, 40, 0));
    EXPECT_FALSE(font.Prepare(a.Face, a.Id, 40, 0));
    EXPECT_TRUE(font.Prepare(a.Face, a.Id, 56, 0));
}

TEST_F(Text, NoInputLeavesItsBoxOrGoesWithoutAMark) {
    // What no typeface has, an unknown sequence, a broken character and a lone joiner.
    auto& label = root.Add<Label>("label", {}, {240, 60}, TextFormat{.Size = 42, .Ellipsis = true});
    for (const char* text :
         {"\U000E0100\U0010FFFD", "🦊\u200D🌸\u200D🦊", "a\xED\xA0\x80z", "\u200D", "\u0301",
          "Ada שלום ليلى प्रियंका 王小明 ผู้ยิ่ง 👩‍👩‍👧‍👦"}) {
        SCOPED_TRACE(text);
        label.Text = text;
        const TextLayout& layout = label.Layout();
        EXPECT_FALSE(layout.Overflows);
        EXPECT_LE(layout.Extent.x, 240.5);
        for (const TextLayout::Glyph& glyph : layout.Glyphs) {
            EXPECT_LT(glyph.Character, std::ssize(layout.Characters));
            EXPECT_GE(glyph.Pen.x, -1);
            EXPECT_LE(glyph.Pen.x, 241);
        }
        engine.Paint(LatePictures::LeaveOut);
    }
    // An unknown sequence falls apart into the emoji that the typeface has.
    label.Text = "🦊\u200D🌸";
    EXPECT_EQ(std::ranges::count_if(label.Layout().Glyphs,
                                    [&](const TextLayout::Glyph& glyph) {
                                        return engine.Font(FontWeight::Black).Find(glyph.Face, glyph.Id, 40, 0).Colored;
                                    }),
              2);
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
    for (const TextLayout::Glyph& glyph : layout.Glyphs) font.Find(glyph.Face, glyph.Id, 40, 0);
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

    // A cut never splits what is drawn as one: here a family of seven characters.
    std::string families;
    for (int i = 0; i < 20; ++i) families += "👩‍👩‍👧‍👦";
    label.Text = families;
    ASSERT_EQ(label.Layout().Characters.back().Code, U'…');
    EXPECT_EQ((label.Layout().Characters.size() - 1) % 7, 0);
    EXPECT_LE(label.Layout().Extent.x, 192.5);

    // A character that shaping draws wider than it was measured still leaves the cut inside the box.
    label.Format.Size = 40;
    label.Text = "Oggi tutti i pacch\x16tti costano meno";
    EXPECT_LE(label.Layout().Extent.x, 192.5);
    label.Format.Size = 42;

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
