#include "engine/draw/texture.h"

#include <functional>
#include <future>
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shape.h"
#include "support/scene_driver.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Decodes only once the gate is open, and knows the width of every texture on the device.
class GatedGraphics final : public platform::Graphics {
public:
    explicit GatedGraphics(Graphics& real) : _real(real) {}

    // Declared before _opened, whose initialiser takes the future from it. A second set_value
    // throws.
    std::promise<void> gate;
    std::multiset<int> widths;
    long picturesDrawn = 0;

    std::optional<platform::Bitmap> Decode(std::string_view file) override {
        _opened.wait();
        return _real.Decode(file);
    }
    std::unique_ptr<platform::GpuTexture> CreateTexture(const platform::Bitmap& bitmap) override {
        return std::make_unique<Listed>(widths, bitmap.width);
    }
    std::unique_ptr<platform::FontFace> OpenFont(std::string) override { return nullptr; }
    void Draw(const platform::DrawList& list) override {
        // Overwritten on each call, so this is the count for the last frame drawn, not a sum.
        picturesDrawn = std::ranges::count_if(list.batches, [](const auto& batch) { return batch.texture != nullptr; });
    }
    void Present() override {}

private:
    struct Listed final : platform::GpuTexture {
        Listed(std::multiset<int>& all, int width) : list(all), entry(all.insert(width)) {}
        // Erasing by iterator removes this one entry; erasing by value would drop every texture of
        // the same width.
        ~Listed() override { list.erase(entry); }
        void Write(int, int, const platform::Bitmap&) override {}

        std::multiset<int>& list;
        std::multiset<int>::iterator entry;
    };

    Graphics& _real;
    std::shared_future<void> _opened = gate.get_future();
};

class Textures : public testing::Test, public SceneDriver {
public:
    /// 1600 pixels wide, and shown at a little under a quarter of that.
    Image& AddPicture(std::string file = BlankPicture(1600, 600)) {
        return engine.Root().Add<Image>("picture", {}, {560, 210}, SpriteFromFile("picture", std::move(file)));
    }
    // A picture is one quad of four vertices, so the result holds only while the scene has nothing
    // but pictures.
    std::size_t PicturesShown(LatePictures late) { return engine.Paint(late).vertices.size() / 4; }

    platform::Platform& test = platform.platform;
    // Stands before the engine and so is destroyed after it: textures freed with the engine can
    // still leave the list.
    GatedGraphics graphics{test.graphics};
    Engine engine{{test.clock, test.console, test.window, graphics, test.audio, test.http, test.preferences,
                   test.packCache, test.keptReports},
                  1};
};

TEST_F(Textures, AFrameGoesOnWithoutALatePictureWhichLeavesTheDeviceWithItsLastUser) {
    Image& picture = AddPicture();
    EXPECT_EQ(PicturesShown(LatePictures::LeaveOut), 0u);
    graphics.gate.set_value();
    EXPECT_EQ(PicturesShown(LatePictures::WaitFor), 1u);
    // 1600 / 4 = 400 still covers the width at which the picture is shown. At twice the scale that
    // is a little under 800, so 1600 / 2 joins it below.
    EXPECT_THAT(graphics.widths, ElementsAre(400));

    picture.Root().Scale = Vec2(2);
    EXPECT_EQ(PicturesShown(LatePictures::LeaveOut), 1u) << "the size at hand stands in";
    engine.Paint();
    EXPECT_THAT(graphics.widths, ElementsAre(400, 800));

    picture.Root().Destroy();
    Step();
    EXPECT_THAT(graphics.widths, IsEmpty());
}

TEST_F(Textures, SceneryIsWaitedForAndSoIsWhatStandsInIt) {
    AddPicture().Sprite->Pixels->PrepareAsScenery(4.3f);
    AddPicture(BlankPicture(2000, 2000));
    graphics.gate.set_value();
    EXPECT_EQ(PicturesShown(LatePictures::LeaveOut), 2u);
}

class Unready : public Textures {
protected:
    /// A card with a picture on it, which waits to be shown whole.
    Unready() {
        card.Add<Shape>("face", {}, {600, 300}, kWhite, 20.f);
        card.AddChild("picture").Add<Image>("picture", {}, {560, 210},
                                            SpriteFromFile("picture", BlankPicture(1600, 600)));
        engine.Scene().ShowWhenReady(card);
    }
    ~Unready() override {
        // Runs before the engine is destroyed, so that no decode is left blocked on the gate. The
        // flag prevents a second set_value.
        if (!opened) graphics.gate.set_value();
    }
    bool CardShown() { return !engine.Paint(LatePictures::LeaveOut).vertices.empty(); }

    Node& card = engine.Root().AddChild("card");
    bool opened = false;
};

TEST_F(Unready, ACardIsFirstDrawnWithItsPicture) {
    EXPECT_FALSE(CardShown()) << "neither its face nor its picture";
    graphics.gate.set_value();
    opened = true;
    const platform::DrawList& list = engine.Paint(LatePictures::WaitFor);
    EXPECT_EQ(std::ranges::count_if(list.batches, [](const auto& batch) { return batch.texture != nullptr; }), 1);
    EXPECT_GT(list.vertices.size(), 4u) << "the face is there too";
}

TEST_F(Unready, APictureThatDoesNotComeHoldsTheCardBackForAQuarterOfASecondAtMost) {
    // The gate stays shut throughout. At 60 frames a second, 15 are a quarter of a second; more
    // than 5 show that the card was held back at all, and 60 ends the loop if it never appears.
    int frames = 0;
    while (!CardShown() && frames < 60) ++frames;
    EXPECT_GT(frames, 5);
    EXPECT_LE(frames, 15);
}

/// Shows a frame, adds a picture that the next may not be shown without, and answers whether the window kept the
/// first one, without waiting, until that picture could be drawn.
void ExpectTheFrameBeforeToStayUntil(Textures& test, const std::function<void(Image&)>& needIt) {
    test.engine.Root().Add<Shape>("backdrop", Stretch(), {}, kWhite);
    ASSERT_TRUE(test.engine.Draw(LatePictures::LeaveOut));
    needIt(test.AddPicture());
    // False means that the frame was not shown. A Draw that waited for the picture would hang
    // here.
    for (int frame = 0; frame < 10; ++frame) ASSERT_FALSE(test.engine.Draw(LatePictures::LeaveOut));
    EXPECT_EQ(test.graphics.picturesDrawn, 0);

    test.graphics.gate.set_value();
    while (!test.engine.Draw(LatePictures::LeaveOut)) {
    }
    EXPECT_EQ(test.graphics.picturesDrawn, 1) << "shown at last, with the picture";
}

TEST_F(Textures, AFrameThatLacksItsSceneryIsNotShownButDoesNotWaitForItEither) {
    ExpectTheFrameBeforeToStayUntil(*this, [](Image& picture) { picture.Sprite->Pixels->PrepareAsScenery(4.3f); });
}

TEST_F(Textures, NorIsAFrameInWhichAPopupWaitsForItsPicture) {
    ExpectTheFrameBeforeToStayUntil(*this, [&](Image& picture) { engine.Scene().ShowWhenReady(picture.Root()); });
}

TEST_F(Textures, ADamagedPictureIsReportedOnceAndLeftOut) {
    constexpr std::size_t kHeader = 25;
    AddPicture(BlankPicture(1600, 600).substr(0, kHeader));
    graphics.gate.set_value();
    // The cut file never yields a picture, so even a paint that waits must return without one. The
    // second frame shows that the failure is not reported again.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(PicturesShown(LatePictures::WaitFor), 0u);
    ExpectError("A damaged picture");
    EXPECT_EQ(platform.console.Count("A damaged picture"), 1);
}

}  // namespace
}  // namespace keeneye
