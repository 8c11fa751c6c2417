/*
 * Runs particle effects described in JSON for a set time and checks how many particles live, where
 * they are and when the effect ends. Make puts a new effect on a node of 200 by 100 units, and
 * Advance moves all the effects of a test together.
 */
#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include "engine/assets/component_types.h"
#include "engine/assets/pack.h"
#include "engine/core/json.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

struct Particles : EngineFixture {
    ParticleSystem& Make(std::string_view properties) {
        Pack pack("effects", {});
        Node& node = root.AddChild("effect", {}, {200, 100});
        return node.AddComponent<ParticleSystem>(ComponentSource{json::Parse(properties), pack});
    }
};

TEST_F(Particles, RatesAndBurstsEmitForTheirDurationAndThenDieOut) {
    auto& once = Make(R"({"rate": 20.5, "bursts": [[0, 5], [0.5, 7]], "duration": 1, "lifetime": 3})");
    auto& looped = Make(R"({"bursts": [[0, 5]], "duration": 1, "loop": true, "lifetime": 3})");
    auto& flood = Make(R"({"rate": 1e30, "bursts": [[0, 2000000000]]})");
    Advance(2.5s);
    // Rate gives 20 whole particles in its one second (20.5 cut down) and the bursts 5 + 7, so 32,
    // all younger than 3 seconds. The loop has burst at 0, 1 and 2 seconds: 15.
    EXPECT_EQ(once.Particles().size(), 32u);
    EXPECT_EQ(looped.Particles().size(), 15u);
    EXPECT_EQ(flood.Particles().size(), ParticleSystem::kMaxParticles);

    flood.SetActive(false);
    looped.Stop();
    // Stop ends emission, but the effect counts as playing while its particles live.
    EXPECT_TRUE(looped.IsPlaying());
    Advance(3s);
    EXPECT_FALSE(once.IsPlaying() || looped.IsPlaying() || flood.IsPlaying());
}

TEST_F(Particles, FlyAndFall) {
    auto& spark = Make(R"({"bursts": [[0, 1]], "speed": 100, "direction": 0, "gravity": [0, -200], "lifetime": 2})");
    Advance(1s);
    // Falling covers 200 / 2 = 100 units in a second; the tolerance leaves room for motion
    // computed frame by frame.
    EXPECT_LT(Length(spark.Particles().at(0).Position - Vec2(100, -100)), 4);
}

TEST_F(Particles, AnEdgeEmitsAllRoundItsNodeAndNowhereElse) {
    auto& outline = Make(R"({"shape": "edge", "bursts": [[0, 200]]})");
    Advance(0.1s);
    int sides[4] = {};
    for (const auto& particle : outline.Particles()) {
        const Vec2 p = particle.Position;
        // Exact comparison holds because particles given no speed stay where they were emitted.
        ASSERT_TRUE(std::abs(p.x) == 100 || std::abs(p.y) == 50);
        ++sides[p.y == 50 ? 0 : p.y == -50 ? 1 : p.x > 0 ? 2 : 3];
    }
    EXPECT_THAT(sides, testing::Each(testing::Gt(15)));
}

TEST_F(Particles, InWorldSpaceAMovingNodeLeavesAnEvenTrail) {
    auto& trail = Make(R"({"rate": 600, "worldSpace": true, "lifetime": 9})");
    Advance(0.1s);
    trail.Root().Position = {500, 0};
    // The first of these frames emits about 10 particles along the 500 units, some 50 apart;
    // emitting them all at the new place would leave a gap of 500.
    Advance(0.1s);
    float last = 0;
    for (const auto& particle : trail.Particles())
        EXPECT_LT(particle.Position.x - std::exchange(last, particle.Position.x), 100);
    EXPECT_EQ(trail.Particles().front().Position.x, 0);
    EXPECT_EQ(last, 500);
}

}  // namespace
}  // namespace keeneye
