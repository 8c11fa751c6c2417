/*
 * Spawns visual effects from a small template and checks when they leave the scene. Effects go
 * either when their duration is up or on request, and in both cases the object disappears with a
 * later frame, so the tests step before they look. The references they hold turn false once the
 * effect is gone.
 */
#include "game/media/visual_effect_manager.h"

#include <gtest/gtest.h>

#include "support/offline_game.h"

namespace keeneye {
namespace {

struct Effects : testing::Test, OfflineGame {
    Effects() {
        Start({{"puff.template", R"({"components": [{"type": "VisualEffect"}]})"}}, R"({"VisualEffects": [
            {"Id": "brief", "Path": "puff", "Duration": 2}, {"Id": "lasting", "Path": "puff"}, {"Id": "lost", "Path": "x"}]})");
        static_cast<VisualEffectManager&>(Entry::VFX()).Init();
    }
};

TEST_F(Effects, GoTheFrameAfterTheirTimeIsUp) {
    const auto brief = Entry::VFX().SpawnFX("brief", {30, -40});
    const auto lasting = Entry::VFX().SpawnFX("lasting");
    EXPECT_EQ(brief->Root().WorldPosition(), Vec2(30, -40));
    Advance(2s);
    // The full 2 s have passed, yet the effect lives until the next frame.
    EXPECT_TRUE(brief);
    Step();
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
}

TEST_F(Effects, AreNumberedAndRemovedOnRequest) {
    ExpectError("Can't find effect with id unknown");
    ExpectError("Resource for effect lost is null");
    AllowError("Can't found resource with ID unknown");
    // Both spawns are tried, as the first yields nothing. Neither uses up a number: the next
    // effect gets 0.
    EXPECT_FALSE(Entry::VFX().SpawnFX("unknown") || Entry::VFX().SpawnFX("lost"));

    std::vector<Ref<VisualEffect>> effects;
    for (const char* id : {"lasting", "brief", "lasting", "lasting"}) effects.push_back(Entry::VFX().SpawnFX(id));
    Entry::VFX().RemoveEffectByUid(0);
    Entry::VFX().RemoveEffectByResId("brief");
    EXPECT_TRUE(effects[0].IsAlive());
    Step();
    EXPECT_TRUE(!effects[0] && !effects[1] && effects[2] && effects[3]);

    Entry::VFX().RemoveEffectByUid(2);
    Entry::VFX().RemoveAllEffects();
    // Removed three times within one frame, which must do no harm; the object is still there until
    // the step.
    effects[2]->RemoveEffect();
    Step(2);
    EXPECT_FALSE(effects[3]);
}

}  // namespace
}  // namespace keeneye
