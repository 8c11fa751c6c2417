/*
 * Draws the same moment twice, with the difference patches hidden and then shown, and compares the
 * two frames pixel by pixel. Changes must be plain to see inside the hit areas and too small to
 * notice outside them, in windows of several sizes.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/widgets/image.h"
#include "game/match_ui/screen/picture/ui_difference.h"
#include "support/match_player.h"

namespace keeneye {
namespace {

/// Of 255. Two textures that hold the same picture are still filtered with different rounding.
constexpr int kUnseenStep = 3;

// The largest change in one colour channel. Alpha is left out.
int StepBetween(platform::Pixel a, platform::Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(PictureSeams, PatchesChangeNothingOutsideTheHitAreasInAnyWindow) {
    GameDriver game{PlayerAtLevel(12).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    game.Advance(2s);
    Engine& engine = Engine::Current();
    // Draws without stepping the game, so the tint is all that changes between the two calls. The
    // frame is returned by value, which keeps the first from being overwritten by the second.
    const auto drawWithPatches = [&](Color tint) {
        for (UIDifference* difference : player.OpenDifferences())
            difference->Root().Find("image")->Get<Image>()->Tint = tint;
        engine.Draw();
        return game.platform.LastFrame();
    };

    // 1440 x 810 and 720 x 405 are where the engine changes to a halved texture.
    for (platform::PixelSize size :
         {platform::PixelSize{1280, 720}, {1440, 810}, {720, 405}, {1003, 777}, {2131, 1201}}) {
        game.platform.window.size = size;
        game.Step(2);
        const platform::Bitmap plain = drawWithPatches(kClear), patched = drawWithPatches(kWhite);
        std::vector<Rect> hitAreas;
        for (UIDifference* difference : player.OpenDifferences()) hitAreas.push_back(difference->Root().WorldRect());

        int inside = 0, outside = 0;
        for (int index = 0; index < std::ssize(plain.pixels); ++index) {
            if (plain.pixels[index] == patched.pixels[index]) continue;
            // Takes the centre of the pixel: in a row of 1280, index 1283 is column 3 of row 1, at
            // (3.5, 1.5).
            const Vec2 at = engine.PixelsToWorld(Vec2(index % plain.width, index / plain.width) + 0.5f);
            const bool isHit = std::ranges::any_of(hitAreas, [&](const Rect& area) { return area.Contains(at); });
            int& largest = isHit ? inside : outside;
            largest = std::max(largest, StepBetween(plain.pixels[index], patched.pixels[index]));
        }
        // Shows that the patches were drawn at all. Without them the check outside would pass for
        // nothing.
        EXPECT_GT(inside, kUnseenStep) << size.width << " x " << size.height;
        EXPECT_LE(outside, kUnseenStep) << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace keeneye
