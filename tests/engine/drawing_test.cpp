/*
 * Draws small scenes and checks them at three depths: pixels of the finished frame, vertices and
 * batches from Paint, and whether or how often frames are drawn. Scenes are built from nodes under
 * the fixture's root, so a test changes a node and looks at the next result.
 */
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shape.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

class Drawing : public EngineFixture {
protected:
    // Draws first, so changes made before the call are in the frame. The fraction of a pixel is
    // cut off, and at() throws past the end of the bitmap.
    platform::Pixel PixelAt(Vec2 position) {
        engine.Draw();
        const Vec2 pixel = engine.WorldToPixels(position);
        const platform::Bitmap& frame = platform.LastFrame();
        return frame.pixels.at(static_cast<std::size_t>(pixel.y) * frame.width + static_cast<std::size_t>(pixel.x));
    }
};

TEST_F(Drawing, ShapesAndImagesAreRoundedFadedClippedAndFilled) {
    root.Add<Shape>("backdrop", Stretch(), {}, kBlack);
    root.Add<Shape>("disc", keeneye::At(-600, 0), {300, 300}, kWhite, kRound).Root().Alpha = 0.5f;
    root.Add<Shape>("ring", keeneye::At(-200, 0), {300, 300}, kWhite, kRound, 30.f);
    Node& window = root.AddChild("window", keeneye::At(200, 0), {100, 100});
    window.Clips = true;
    window.Add<Shape>("large", {}, {300, 300}, kWhite);
    auto& pie = root.Add<Image>("pie", keeneye::At(600, 0), {300, 300}, builtIn->Load<Sprite>("white"));
    pie.Type = Image::Mode::Filled;
    pie.FillMethod = Image::Fill::Radial;
    pie.FillAmount = 0.25f;

    // The disc is white at half alpha on black, hence 128; (-735, 135) lies in its square but 191
    // from its centre, beyond the radius of 150. The ring covers 120 to 150 from its centre. (270,
    // 0) is 70 from the middle of a window that clips at 50, and the quarter pie fills the upper
    // right.
    const std::pair<Vec2, int> brightness[] = {
        {{-600, 0}, 128}, {{-600, -140}, 128}, {{-735, 135}, 0}, {{-200, 0}, 0},  {{-200, 135}, 255},
        {{200, 0}, 255},  {{270, 0}, 0},       {{680, 80}, 255}, {{680, -80}, 0}, {{520, 80}, 0},
    };
    for (const auto& [position, expected] : brightness) {
        EXPECT_NEAR(PixelAt(position).r, expected, 2) << position.x << ", " << position.y;
    }
}

TEST_F(Drawing, ShapesThatWouldOverflowAreLeftOut) {
    // Half the width, 50, times 3e38 passes the largest float, about 3.4e38.
    root.Add<Image>("vast", {}, {100, 100}, builtIn->Load<Sprite>("white")).Root().Scale = {3e38f, 1};
    // With no width, a pixel of smoothed edge is infinitely many of its units.
    Node& edgeOn = root.Add<Shape>("edge_on", {}, {100, 100}, kWhite, kRound).Root();
    edgeOn.Scale = {0, 1};
    edgeOn.Rotation = 30;
    EXPECT_TRUE(engine.Paint().vertices.empty());
}

TEST_F(Drawing, OnlyASolidBackdropOverTheWholeWindowDropsWhatIsBeneath) {
    // Each change lets something beneath show: a see-through colour or node, rounded corners, an
    // outline without a middle, a shift or a turn.
    const std::function<void(Shape&)> openings[] = {
        [](Shape& cover) { cover.Style.Bottom.a = 0.9f; }, [](Shape& cover) { cover.Root().Alpha = 0.9f; },
        [](Shape& cover) { cover.Style.Radius = 20; },     [](Shape& cover) { cover.Style.Stroke = 20; },
        [](Shape& cover) { cover.Root().Position.x = 2; }, [](Shape& cover) { cover.Root().Rotation = 1; },
    };
    root.Add<Image>("beneath", {}, {100, 100}, builtIn->Load<Sprite>("white"));
    for (const auto& open : openings) {
        auto& cover = root.Add<Shape>("cover", Stretch(), {}, kBlack);
        EXPECT_EQ(engine.Paint().batches.size(), 1u);
        open(cover);
        // The image and the cover are now both drawn, where the solid cover left one batch. The
        // printed index tells which opening failed.
        EXPECT_EQ(engine.Paint().batches.size(), 2u) << &open - openings;
        cover.Root().Destroy();
    }
}

TEST_F(Drawing, NothingIsDrawnWhileStillOrMinimised) {
    Node& box = root.Add<Shape>("box", {}, {100, 100}, kWhite);
    const auto draws = [&] {
        Step();
        return engine.Draw();
    };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    box.Position.x = 1;
    EXPECT_TRUE(draws());
    // The window asks for its picture again, so a frame is due though nothing changed.
    platform.window.Push(platform::ExposeInput{});
    EXPECT_TRUE(draws());

    platform.window.minimized = true;
    box.Position.x = 2;
    EXPECT_FALSE(draws());
    platform.window.minimized = false;
    // The move made while minimised is still to be drawn.
    EXPECT_TRUE(draws());
}

TEST_F(Drawing, TheLoopPacesItselfAndSlowsDownWhenStill) {
    Node& box = root.Add<Shape>("box", {}, {100, 100}, kWhite);
    platform.window.size = {64, 36};
    const auto framesInASecond = [&](float movement) {
        int frames = 0;
        const Seconds end = platform.clock.SinceStartup() + 1s;
        engine.RunWhile([&] {
            box.Position.x += movement;
            ++frames;
            return platform.clock.SinceStartup() < end;
        });
        return frames;
    };
    // Sixty frames a second, and one more since the call that finds the time up is counted too.
    EXPECT_NEAR(framesInASecond(1), 61, 1);
    EXPECT_LT(framesInASecond(0), 35);
}

}  // namespace
}  // namespace keeneye
