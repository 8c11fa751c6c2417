/*
 * Checks text from formatting and Unicode handling through layout and shaping to the glyphs that
 * are painted. Most tests set a label's Text or Format and read Layout(), whose glyphs refer to
 * characters by index and to the typeface that draws them. Others call the font or the fallback
 * list directly, to see what is cached, forgotten or passed over. The last ones paint frame by
 * frame, as glyphs for a waiting node are made a limited number at a time.
 */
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
    // D2 pads to two digits but never cuts, so 123 stays whole, and the minus sign is not counted.
    // F1 rounds 0.26 up to 0.3.
    EXPECT_EQ(Format("{0:D2}:{1:D2} {2:D2} {3:F1}", 7, 123, -4, 0.26), "07:123 -04 0.3");
    // Parts of a duration are cut down, not rounded: 75.9 s shows 15 seconds. Minutes leave out
    // whole hours, so 3725 s, which is 1 h 2 min 5 s, gives 02.
    EXPECT_EQ(Format("{0:mm\\:ss} {1:mm\\:ss} {1:hh}", 75.9s, 3725s), "01:15 02:05 01");
    EXPECT_EQ(Format("{0:yyyy-MM-ddTHH\\:mm\\:ss}", UtcTime(1714568829s)), "2024-05-01T13:07:09");
}

TEST_F(Text, AMalformedFormatIsShownAsItStands) {
    ExpectError("Malformed format");
    // With one argument, index 1 is already out of range. The long numbers must be refused too,
    // the width before it pads anything and the index although it does not fit in 32 bits.
    for (const char* format : {"{1}", "{0", "a}b", "{}", "{x}", "{-1}", "{0:Q}", "{0:D999999999}", "{99999999999}"}) {
        EXPECT_EQ(Format(format, 1), format);
    }
    // The backslash comes right before the closing brace, so it has no character of the format to
    // escape.
    EXPECT_EQ(Format("{0:mm\\}", 1s), "{0:mm\\}");
}

TEST_F(Text, CuttingAndCasingKnowTheirScripts) {
    // The limit counts UTF-16 units: the emoji takes two, which would make four, so it is left out
    // whole. In the next line the accent would be the fourth unit, and its letter goes with it.
    EXPECT_EQ(unicode::Truncate("ab\U0001F600", 3), "ab");
    EXPECT_EQ(unicode::Truncate("abe\u0301", 3), "ab");
    // Four letters are kept although they take eight bytes in UTF-8.
    EXPECT_EQ(unicode::Truncate("Привет", 4), "Прив");
    // Turkish capitalises i with its dot, and ß grows into two letters, so the result can be
    // longer than the input.
    EXPECT_EQ(unicode::ToUpper("iß", "tr"), "İSS");
}

TEST_F(Text, ALabelWrapsThenShrinksAndKnowsWhenItCannotFit) {
    auto& label = root.Add<Label>("label", {}, {300, 200}, TextFormat{.Size = 50, .Wrap = true});
    label.Text = "Spot the difference";
    EXPECT_EQ(label.Layout().FontSize, 50);
    // Character 9 is the "d" of "difference" and 7 the last letter of "the". The y axis points up,
    // so a smaller y means a lower line.
    EXPECT_LT(label.Layout().Characters[9].Pen.y, label.Layout().Characters[7].Pen.y);

    label.Format.Wrap = false;
    EXPECT_LT(label.Layout().FontSize, 50);
    EXPECT_LE(label.Layout().Extent.x, 300.5);
    EXPECT_FALSE(label.Layout().Overflows);

    // Three times the text no longer fits on one line, which shows that shrinking stops at some
    // smallest size and reports the overflow instead.
    label.Text += label.Text + label.Text;
    EXPECT_TRUE(label.Layout().Overflows);
}

TEST_F(Text, TagsAreReadOnlyInRichText) {
    auto& label = root.Add<Label>("label");
    label.Text = "a<color=#FF0000>b</color><c";
    EXPECT_EQ(label.Layout().Characters.size(), label.Text.size());

    label.Format.RichText = true;
    const auto& characters = label.Layout().Characters;
    // What remains is "a", "b", "<" and "c": the unfinished tag at the end is kept as plain text.
    ASSERT_EQ(characters.size(), 4);
    EXPECT_EQ(characters[1].Ink, Color::Hex(0xFF0000));
    // No ink of its own: the colour ended with its closing tag.
    EXPECT_EQ(characters[2].Ink, std::nullopt);
}

/// What shaping must give, whatever the typefaces' versions: a drawn glyph for each character that a reader sees as
/// one, each taken from a typeface that has that character, in the order of the line.
struct Shaped {
    /// The first character of each cluster of glyphs, from left to right: "0 1 2", or "3 1 0" when read from the right.
    std::string clusters;
    int glyphs = 0;
    int missing = 0;    ///< Glyphs that stand for a character that the typeface lacks.
    int apart = 0;      ///< Clusters that begin inside what a reader sees as one character.
    int elsewhere = 0;  ///< Glyphs from a typeface that lacks their first character.
};

// Lays the text out in the label and sums up its glyphs from left to right. Neighbouring glyphs
// with the same first character form one cluster, so an Arabic word of four letters whose middle
// two join gives "3 1 0" with three glyphs. The layout is a reference into the label, so Text must
// not change while it is read.
Shaped Shape(Label& label, std::string text) {
    label.Text = std::move(text);
    const TextLayout& layout = label.Layout();
    std::u32string characters;
    for (const TextLayout::Character& character : layout.Characters) characters += character.Code;
    const std::vector<std::size_t> bounds = unicode::CharacterBounds(characters);

    Shaped shaped{.glyphs = static_cast<int>(layout.Glyphs.size())};
    // No character has index -1, so the first glyph always opens a cluster, and no space is put
    // before it.
    int last = -1;
    for (const TextLayout::Glyph& glyph : layout.Glyphs) {
        if (glyph.Character != last) shaped.clusters += (last < 0 ? "" : " ") + std::to_string(glyph.Character);
        last = glyph.Character;
        // By the convention of font files, glyph 0 is the sign for a missing character.
        shaped.missing += glyph.Id == 0;
        // The binary search relies on the bounds being in ascending order.
        shaped.apart += !std::ranges::binary_search(bounds, static_cast<std::size_t>(glyph.Character));
        shaped.elsewhere += !glyph.Face->HasGlyph(characters[glyph.Character]);
    }
    return shaped;
}

TEST_F(Text, EachScriptIsShapedInTheTypefaceThatCoversIt) {
    // Nunito for Latin, spaces, brackets and digits, and the system's typefaces for the rest. Right-to-left runs come
    // reversed. A syllable, a ligature and an emoji sequence are each one cluster.
    struct Case {
        const char* script;
        const char* text;
        const char* clusters;
        int glyphs = -1;  ///< -1 when the typeface may draw a cluster in as many glyphs as it likes.
    };
    const Case cases[] = {
        {"a conjunct, a virama and a vowel sign after its consonant", "प्रियंका", "0 4 6"},
        {"marks stacked on one another", "ผู้ยิ่งใหญ่", "0 3 6 7 8 9", 11},
        {"letters joined, read from the right", "حسن", "2 1 0", 3},
        {"a lam and an alef as one", "سلام", "3 1 0", 3},
        {"Hebrew inside a Latin line", "Dan (דן) 7", "0 1 2 3 4 6 5 7 8 9", 10},
        {"a Hebrew line, its brackets turned", "(דן) 7", "5 4 3 2 1 0", 6},
        {"a family joined with joiners", "👩‍👩‍👧‍👦", "0", 1},
        {"a skin tone", "👍🏽", "0", 1},
        {"a flag", "🇺🇦", "0", 1},
        {"an emoji and its selector", "Ada 🦊️", "0 1 2 3 4"},
        {"a combining accent, composed", "Ae\u0301", "0 1", 2},
        {"Chinese, Korean and Japanese", "王小明 김민준 さくら", "0 1 2 3 4 5 6 7 8 9 10", 11},
    };
    auto& label = root.Add<Label>("label");
    for (const auto& [script, text, clusters, glyphs] : cases) {
        SCOPED_TRACE(script);
        const Shaped shaped = Shape(label, text);
        EXPECT_EQ(shaped.clusters, clusters);
        // Cases that leave the count out keep -1 and are checked by their clusters alone.
        if (glyphs >= 0) EXPECT_EQ(shaped.glyphs, glyphs);
        EXPECT_EQ(shaped.missing, 0);
        EXPECT_EQ(shaped.apart, 0);
        EXPECT_EQ(shaped.elsewhere, 0);
    }
}

TEST_F(Text, LatinComesFromTheGamesOwnTypefaceKernedAndTheRestFromOthers) {
    auto& label = root.Add<Label>("label");
    // The glyphs are returned as a copy, so those in `latin` stay valid when the next call lays
    // the same label out again.
    const auto shapeOf = [&](std::string text) {
        label.Text = std::move(text);
        return label.Layout().Glyphs;
    };
    const auto latin = shapeOf("AV");
    const platform::FontFace* own = latin.at(0).Face;
    EXPECT_EQ(latin.at(1).Face, own);
    // Both texts begin with the same A, so any difference in the second pen position comes from
    // the pair.
    EXPECT_LT(latin.at(1).Pen.x, shapeOf("AA").at(1).Pen.x) << "V tucks under A";
    for (const char* text : {"ש", "ل", "क", "ผ", "王", "🦊"}) EXPECT_NE(shapeOf(text).at(0).Face, own) << text;
}

TEST_F(Text, ANameSetInALineTurnsNothingAroundItNorItself) {
    auto& label = root.Add<Label>("label");
    // Reads the characters in the order in which their glyphs stand on the line, which shows any
    // reordering as changed text.
    const auto leftToRight = [&](std::string text) {
        label.Text = std::move(text);
        std::u32string shown;
        for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
            shown += label.Layout().Characters[glyph.Character].Code;
        // The control characters have glyph entries of their own and would otherwise spoil the
        // comparison.
        std::erase_if(shown, unicode::IsInvisible);
        return unicode::Encode(shown);
    };
    // U+202E forces the text after it to run from right to left. Inside an isolated name it must
    // have no effect, not even on the name itself.
    EXPECT_EQ(leftToRight("Winner: " + unicode::Isolated("\u202Eevil") + "!"), "Winner: evil!");
    // The two Hebrew letters come out reversed, as they are read from the right, but the 7 stays
    // to the right of them. Without isolation the Hebrew would set the direction of the whole line
    // and put the number on the left.
    EXPECT_EQ(leftToRight(unicode::Isolated("דן") + " 7"), "ןד 7") << "the number is not the name's";
    EXPECT_EQ(leftToRight("\u202Eevil"), "live") << "text of the game's own obeys its controls";
}

TEST_F(Text, GlyphsAreMadeOnceForEachTypefaceAndSize) {
    Font& font = engine.Font(FontWeight::Black);
    auto& label = root.Add<Label>("label");
    label.Text = "Ada 🦊 שלום";
    const auto& glyphs = label.Layout().Glyphs;
    ASSERT_EQ(glyphs.size(), 10);
    // The Hebrew word occupies glyphs 6 to 9 in reverse, so its first letter, shin, is the last
    // glyph.
    const TextLayout::Glyph &a = glyphs[0], &fox = glyphs[4], &shin = glyphs[9];
    EXPECT_NE(a.Face, fox.Face);
    EXPECT_NE(a.Face, shin.Face);
    EXPECT_TRUE(font.Find(fox.Face, fox.Id, 40, 0).Colored);
    // Asked for with an outline, the same emoji comes as a plain shape without colours of its own.
    EXPECT_FALSE(font.Find(fox.Face, fox.Id, 40, 4).Colored);
    EXPECT_FALSE(font.Find(a.Face, a.Id, 40, 0).Colored);
    // The same number in two typefaces is two glyphs.
    EXPECT_TRUE(font.Prepare(shin.Face, a.Id, 40, 0));
    // Prepare tells whether it had to make the glyph. Find has already made this one at size 40,
    // while size 56 below is still new.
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
            // Glyphs index the laid-out characters, so an index past the end would make callers
            // read outside the list.
            EXPECT_LT(glyph.Character, std::ssize(layout.Characters));
            // The box is 240 wide; one unit on either side allows for rounding.
            EXPECT_GE(glyph.Pen.x, -1);
            EXPECT_LE(glyph.Pen.x, 241);
        }
        // Painting has no expectation of its own: the glyphs chosen for such input must also get
        // through being made and drawn.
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
    // The first path does not exist, so the list has to go on to the second typeface, which has
    // Hebrew but no emoji.
    FontFallbacks fallbacks{system.graphics, {"/no/such/font.ttf", system.graphics.FallbackFonts().at(1)}};
    Font font{system.graphics, system.graphics.OpenFont(*builtIn->File("Fonts/Black.ttf")), &fallbacks};
    EXPECT_TRUE(font.HasGlyph(U'ש'));
    EXPECT_FALSE(font.HasGlyph(U'\U0001F98A'));
    // What no typeface has still takes room, and is drawn as the font's own sign for a missing character.
    const TextLayout layout = TextLayout::Make(font, "\U0001F98A", {}, {});
    EXPECT_GT(layout.Extent.x, 0);
    // The results are not compared: it is enough that a glyph for a missing character can be
    // looked up.
    for (const TextLayout::Glyph& glyph : layout.Glyphs) font.Find(glyph.Face, glyph.Id, 40, 0);
}

/// Counts how often the fallback typefaces are asked whether they have a character.
class CountingGraphics final : public platform::Graphics {
public:
    explicit CountingGraphics(Graphics& real) : _real(real) {}

    int asked = 0;

    std::optional<platform::Bitmap> Decode(std::string_view file) override { return _real.Decode(file); }
    std::unique_ptr<platform::FontFace> OpenFont(std::string file) override { return _real.OpenFont(std::move(file)); }
    std::unique_ptr<platform::FontFace> OpenFallbackFont(const std::string& path) override {
        // Every fallback typeface is wrapped, and all wrappers add to the same counter, so the
        // count does not tell which of them was asked.
        return std::make_unique<Counted>(_real.OpenFallbackFont(path), asked);
    }
    std::unique_ptr<platform::GpuTexture> CreateTexture(const platform::Bitmap& bitmap) override {
        return _real.CreateTexture(bitmap);
    }
    void Draw(const platform::DrawList& list) override { _real.Draw(list); }
    void Present() override { _real.Present(); }

private:
    struct Counted final : platform::FontFace {
        Counted(std::unique_ptr<FontFace> face, int& asked) : face(std::move(face)), asked(asked) {}
        bool HasGlyph(char32_t character) override {
            ++asked;
            return face->HasGlyph(character);
        }
        std::vector<platform::ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                                 bool rightToLeft) override {
            return face->Shape(text, begin, end, rightToLeft);
        }
        platform::GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, int outline) override {
            return face->Rasterize(glyph, pixelsPerEm, outline);
        }

        std::unique_ptr<FontFace> face;
        // Refers to the counter in CountingGraphics, which must therefore outlive the typefaces it
        // opened. The test below declares it before the fallbacks, so it is destroyed after them.
        int& asked;
    };

    Graphics& _real;
};

TEST_F(Text, TheTypefacesFoundForSequencesAreRememberedWithinABound) {
    CountingGraphics graphics{engine.Platform().graphics};
    FontFallbacks fallbacks{graphics, {engine.Platform().graphics.FallbackFonts().at(0)}};
    const std::u32string family = U"👩‍👩‍👧‍👦";
    fallbacks.FaceFor(family);
    // The first search has asked the typeface; an equal count after the second call shows that the
    // answer came from memory.
    const int asked = graphics.asked;
    fallbacks.FaceFor(family);
    EXPECT_EQ(graphics.asked, asked) << "remembered";

    // Each rival's name may bring sequences of its own, as many as a long game has rivals.
    for (char32_t letter = U'\u4E00'; letter < U'\u4E00' + FontFallbacks::kMostSequencesKept; ++letter) {
        // A letter with a combining accent is a sequence of two characters. As many different ones
        // as the list keeps are enough to push the family out.
        fallbacks.FaceFor(std::u32string{letter, U'\u0301'});
    }
    const int afterNames = graphics.asked;
    fallbacks.FaceFor(family);
    EXPECT_GT(graphics.asked, afterNames) << "forgotten to make room, and found again";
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
    // The ellipsis is one of these, so at least four letters of the name must survive the cut.
    EXPECT_GT(cut.Characters.size(), 4);

    // A cut never splits what is drawn as one: here a family of seven characters.
    std::string families;
    for (int i = 0; i < 20; ++i) families += "👩‍👩‍👧‍👦";
    label.Text = families;
    ASSERT_EQ(label.Layout().Characters.back().Code, U'…');
    // One is taken off for the ellipsis; the rest must be whole families, such as 7 or 14
    // characters.
    EXPECT_EQ((label.Layout().Characters.size() - 1) % 7, 0);
    EXPECT_LE(label.Layout().Extent.x, 192.5);

    // A character that shaping draws wider than it was measured still leaves the cut inside the box.
    label.Format.Size = 40;
    label.Text = "Oggi tutti i pacch\x16tti costano meno";
    EXPECT_LE(label.Layout().Extent.x, 192.5);
    label.Format.Size = 42;

    label.Text = "שלום עולם " + name;
    EXPECT_FALSE(label.Layout().Overflows);
    // Characters are in reading order, so the ellipsis is the last of them even where the line
    // runs from right to left.
    EXPECT_EQ(label.Layout().Characters.back().Code, U'…');
    label.Format.Ellipsis = false;
    // The same text without the ellipsis does not fit, so it was the cut that kept it inside the
    // box.
    EXPECT_TRUE(label.Layout().Overflows);
}

TEST_F(Text, ALabelThatWaitsToBeShownMakesItsGlyphsOverSeveralFramesAndThenShowsWhole) {
    // Each at a size of its own, as glyphs once made are there for all.
    struct Case {
        const char* name;
        float alpha, scale, size;
    };
    // A card that is transparent or scaled to nothing must have its glyphs made as well, or they
    // would be missing once it appears.
    for (const auto [name, alpha, scale, size] :
         {Case{"whole", 1, 1, 40}, Case{"fading in", 0, 1, 80}, Case{"springing up", 1, 0, 56}}) {
        SCOPED_TRACE(name);
        Node& card = root.AddChild("card");
        auto& label = card.Add<Label>("label", {}, {1800, 200}, TextFormat{.Size = size, .Wrap = true});
        label.Text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
        // The outline doubles the work: 62 visible characters, each with an outline and a fill,
        // make 124 glyphs. The two spaces draw nothing.
        label.Outline = kBlack;
        card.Alpha = alpha;
        card.Scale = Vec2(scale);
        engine.Scene().ShowWhenReady(card);
        int frames = 0;
        // The limit of 30 frames ends the loop if the card never becomes ready, and the check
        // below then fails.
        while (engine.Scene().HasUnready() && frames < 30) {
            engine.Paint(LatePictures::LeaveOut);
            ++frames;
        }
        EXPECT_GT(frames, 3) << "124 glyphs at most 20 a frame";
        EXPECT_LE(frames, 15);
        // The card is made fully visible whatever it started with, so that the count covers all
        // its glyphs.
        card.Alpha = 1;
        card.Scale = Vec2(1);
        EXPECT_EQ(engine.Paint(LatePictures::LeaveOut).vertices.size(), 4u * 124) << "every one of them";
        // Destruction waits for the end of a frame, so the step is needed; otherwise this card
        // would still be there when the next case counts its vertices.
        card.Destroy();
        engine.Step();
    }
}

TEST_F(Text, TheFrameThatAsksForAWaitLeavesWhatWaitsToTheNext) {
    Node& card = root.AddChild("card");
    card.Add<Label>("label", {}, {600, 100}, TextFormat{.Size = 40}).Text = "Ready";
    engine.Scene().ShowWhenReady(card);
    // No step lies between the two calls: it is painting that makes the glyphs and ends the wait.
    EXPECT_TRUE(engine.Paint(LatePictures::LeaveOut).vertices.empty()) << "making the card took that frame's time";
    EXPECT_FALSE(engine.Paint(LatePictures::LeaveOut).vertices.empty()) << "five glyphs fit in the next";
}

}  // namespace
}  // namespace keeneye
