/*
 * Tests drawing, picture decoding and fonts, mostly by looking at single pixels. Draw lists are
 * put together by hand from quads and rendered by both the OpenGL and the software renderer, which
 * have to meet the same expectations. Pictures are encoded on the spot and decoded again, whole
 * and damaged. Fonts are shaped and rasterized without a window, and their measurements are
 * checked against each other rather than against fixed values.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <webp/encode.h>

#include "platform/desktop/offscreen_graphics.h"
#include "support/test_platform.h"

namespace keeneye::platform {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr PixelRect kWindow{0, 0, 1280, 720};

Bitmap Filled(int width, int height, Pixel color) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, color)};
}

// The batch stores where its vertices and indices begin, so it is added before them. Indices count
// from the batch's own first vertex, which is why they are the same for each quad. Corners run
// from the top left through the top right and bottom right to the bottom left.
void AddQuad(DrawList& list, const GpuTexture* texture, PixelRect area, Pixel color, PixelRect clip = kWindow) {
    list.batches.push_back(
        {texture, clip, static_cast<int>(list.vertices.size()), 4, static_cast<int>(list.indices.size()), 6});
    for (const auto [u, v] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        list.vertices.push_back(
            {float(area.x + u * area.width), float(area.y + v * area.height), color, float(u), float(v)});
    }
    list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
}

testing::AssertionResult Shows(const Bitmap& frame, int x, int y, Pixel expected) {
    const Pixel got = frame.pixels.at(y * frame.width + x);
    // Renderers may round differently, so a channel may be off by 3. Alpha is not compared.
    if (std::max({abs(got.r - expected.r), abs(got.g - expected.g), abs(got.b - expected.b)}) <= 3) {
        return testing::AssertionSuccess();
    }
    // The plus signs turn the channels into ints, which print as numbers and not as characters.
    return testing::AssertionFailure() << "the pixel is " << +got.r << " " << +got.g << " " << +got.b;
}

std::string Contents(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class Renderers : public testing::TestWithParam<OffscreenGraphics::Renderer> {
protected:
    const Bitmap& Draw(const DrawList& list) {
        // Memory that the graphics driver allocates and keeps must not be reported as a leak of
        // the test.
        const __lsan::ScopedDisabler driverAllocations;
        graphics.Draw(list);
        return graphics.LastFrame();
    }

    // The order matters: the window is built on the clock, and the graphics on the window.
    VirtualClock clock;
    FakeWindow window{clock};
    OffscreenGraphics graphics{window, GetParam()};
};

TEST_P(Renderers, BlendPremultipliedColoursAndClip) {
    const auto halfRed = graphics.CreateTexture(Filled(2, 2, {128, 0, 0, 128}));
    const auto white = graphics.CreateTexture(Filled(2, 2, kWhite));
    DrawList list;
    AddQuad(list, nullptr, kWindow, kBlue);
    // Colours already carry their alpha, so the result is the source plus what shows through. Here
    // red stays 128 and the blue below becomes 255 * (1 - 128 / 255) = 127.
    AddQuad(list, halfRed.get(), {0, 0, 100, 100}, kWhite);
    AddQuad(list, white.get(), {100, 0, 100, 100}, {0, 128, 0, 128});
    // With zero alpha nothing below is covered: green 100 is simply added to the full blue.
    AddQuad(list, white.get(), {200, 0, 100, 100}, {0, 100, 0, 0});
    AddQuad(list, nullptr, {300, 0, 100, 100}, kRed, {300, 0, 50, 50});
    // An empty clip must draw nothing; otherwise this red would cover the whole window and fail
    // the blue checks.
    AddQuad(list, nullptr, kWindow, kRed, {});

    const Bitmap& frame = Draw(list);

    EXPECT_TRUE(Shows(frame, 50, 50, {128, 0, 127}));
    EXPECT_TRUE(Shows(frame, 150, 50, {0, 128, 127}));
    EXPECT_TRUE(Shows(frame, 250, 50, {0, 100, 255})) << "no alpha adds light";
    EXPECT_TRUE(Shows(frame, 325, 25, kRed));
    EXPECT_TRUE(Shows(frame, 325, 75, kBlue)) << "clipped";
}

TEST_P(Renderers, DrawLargeShapesWithPatchedTexturesAtAnyWindowSize) {
    const auto texture = graphics.CreateTexture(Filled(1024, 1024, kBlue));
    // Only the top right quarter turns red. Pixel (1000, 100) of the 1280 by 720 window falls on
    // texel (800, 142), inside that quarter.
    texture->Write(512, 0, Filled(512, 512, kRed));
    DrawList list;
    AddQuad(list, texture.get(), kWindow, kWhite);
    EXPECT_TRUE(Shows(Draw(list), 1000, 100, kRed)) << "patched before the renderer started";

    texture->Write(0, 512, Filled(512, 512, kWhite));
    window.size = {1920, 1080};
    list = {};
    // The clip is given because the default one covers only 1280 by 720.
    AddQuad(list, texture.get(), {0, 0, 1920, 1080}, kWhite, {0, 0, 1920, 1080});
    // Pulls the bottom right corner inwards, so the right edge slants. At y = 1000 it lies near x
    // = 1531, which leaves pixel (1900, 1000) on the black background.
    list.vertices[2].x = 1500;
    const Bitmap& frame = Draw(list);

    EXPECT_TRUE(Shows(frame, 200, 900, kWhite));
    EXPECT_TRUE(Shows(frame, 1500, 100, kRed));
    EXPECT_TRUE(Shows(frame, 1900, 1000, kBlack));
}

INSTANTIATE_TEST_SUITE_P(Graphics, Renderers,
                         testing::Values(OffscreenGraphics::Renderer::OpenGl, OffscreenGraphics::Renderer::Software));

TEST(Pictures, ScreenshotIsAPngThatDecodesUnlessItIsCutShort) {
    TestPlatform machine;
    Graphics& graphics = machine.platform.graphics;
    DrawList list;
    AddQuad(list, nullptr, {0, 0, 10, 10}, kRed);
    graphics.Draw(list);
    // The process number keeps test runs side by side from overwriting each other's file.
    const std::string path = testing::TempDir() + "keeneye-shot-" + std::to_string(getpid()) + ".png";
    machine.SaveScreenshot(path);
    const std::string png = Contents(path);
    std::remove(path.c_str());

    // PNG is lossless, so the pixels must match exactly; half a file must be refused and not
    // decoded in part.
    EXPECT_TRUE(graphics.Decode(png).value().pixels == machine.LastFrame().pixels);
    EXPECT_TRUE(Shows(machine.LastFrame(), 5, 5, kRed));
    EXPECT_FALSE(graphics.Decode(png.substr(0, png.size() / 2)));
}

TEST(Pictures, AreReadPremultipliedAndRefusedWhenDamagedOrHuge) {
    const auto encode = [](const Bitmap& bitmap) {
        std::uint8_t* bytes = nullptr;
        const std::size_t size =
            WebPEncodeLosslessRGBA(&bitmap.pixels[0].r, bitmap.width, bitmap.height, bitmap.width * 4, &bytes);
        std::string file(bytes, bytes + size);
        WebPFree(bytes);
        return file;
    };
    SdlGraphics graphics;
    const std::string webp = encode(Filled(3, 2, {255, 0, 0, 128}));

    // Red 255 at alpha 128 is read as 255 * 128 / 255 = 128.
    EXPECT_EQ(graphics.Decode(webp).value().pixels, Filled(3, 2, {128, 0, 0, 128}).pixels);
    // The format itself allows a width of 8193, so refusing that picture is the decoder's own
    // limit.
    for (const std::string& bad : {webp.substr(0, 24), encode(Filled(8193, 1, kRed)), std::string(),
                                   std::string("<html>"), std::string("\xFF\xD8\xFF\xE0")}) {
        EXPECT_FALSE(graphics.Decode(bad));
    }
}

/// The glyphs of a text shaped from left to right.
std::vector<ShapedGlyph> Shaped(FontFace& font, std::u32string_view text) {
    return font.Shape(text, 0, text.size(), false);
}

TEST(Fonts, ShapeKernAndOutlineWithoutAWindow) {
    SdlGraphics graphics;
    EXPECT_FALSE(graphics.OpenFont(""));
    EXPECT_FALSE(graphics.OpenFont("not a font"));
    const auto font = graphics.OpenFont(Contents(KEENEYE_TEST_FONT));
    ASSERT_TRUE(font);

    EXPECT_TRUE(font->HasGlyph(U'Ж'));
    EXPECT_FALSE(font->HasGlyph(U'漢'));
    // Adds up advances, which are in parts of the font size: at size 100 a width of 0.7 means 70
    // pixels.
    const auto width = [&](std::u32string_view text) {
        float sum = 0;
        for (const ShapedGlyph& glyph : Shaped(*font, text)) sum += glyph.advance;
        return sum;
    };
    EXPECT_GT(width(U"W"), 2 * width(U"i"));
    EXPECT_LT(width(U"AV"), width(U"A") + width(U"V") - 0.02f) << "kerned";
    EXPECT_NEAR(width(U"HH"), 2 * width(U"H"), 0.002f);
    // Only the run is shaped, the text around it read for context, and each glyph tells the character it stands for.
    const std::vector<ShapedGlyph> middle = font->Shape(U"xHiy", 1, 3, false);
    ASSERT_EQ(middle.size(), 2);
    // Clusters count from the start of the whole text and not of the run, so H is 1 and i is 2.
    EXPECT_EQ(middle[0].cluster, 1);
    EXPECT_EQ(middle[1].cluster, 2);
    EXPECT_EQ(Shaped(*font, U"漢").at(0).id, 0) << "the font's own sign for what it lacks";

    const std::uint32_t space = Shaped(*font, U" ").at(0).id, h = Shaped(*font, U"H").at(0).id;
    // A space has no shape, so even an outline must not give it pixels.
    EXPECT_TRUE(font->Rasterize(space, 64, 4).bitmap.pixels.empty());
    const GlyphBitmap capital = font->Rasterize(h, 100, 0);
    EXPECT_NEAR(capital.top, capital.bitmap.height, 2) << "stands on the baseline";
    // Equal margins on both sides mean that twice the left margin plus the bitmap's width equals
    // the advance.
    EXPECT_NEAR(2 * capital.left + capital.bitmap.width, 100 * width(U"H"), 2) << "in the middle of its advance";

    // An outline of 6 grows the glyph on each side: left moves by -6, top by +6, and width and
    // height gain 12. The characters include a descender, marks above a letter and a lone dot.
    for (const char32_t character : {U'H', U'j', U'Ё', U'Ǻ', U'.'}) {
        const std::uint32_t glyph = Shaped(*font, std::u32string(1, character)).at(0).id;
        const GlyphBitmap plain = font->Rasterize(glyph, 100, 0), grown = font->Rasterize(glyph, 100, 6);
        EXPECT_NEAR(grown.left, plain.left - 6, 1);
        EXPECT_NEAR(grown.top, plain.top + 6, 1);
        EXPECT_NEAR(grown.bitmap.width, plain.bitmap.width + 12, 1);
        EXPECT_NEAR(grown.bitmap.height, plain.bitmap.height + 12, 1);
    }
    const Bitmap dot = font->Rasterize(Shaped(*font, U".").at(0).id, 100, 3).bitmap;
    // The index is the middle row times the width, plus the middle column.
    EXPECT_EQ(dot.pixels[dot.height / 2 * dot.width + dot.width / 2], kWhite) << "solid, not a ring";
}

}  // namespace
}  // namespace keeneye::platform
