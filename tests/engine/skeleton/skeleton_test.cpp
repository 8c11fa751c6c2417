/*
 * Plays small skeletal animations and checks bone positions, events, completion, skins and the
 * errors for bad data. The figure is built from JSON in a temporary pack before each test, and
 * tests start animations on its numbered tracks and advance the clock. Poses are judged by where
 * the hand bone ends up, attachments by the number of quads painted, and callbacks by the names
 * gathered in one list.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "platform/graphics.h"
#include "support/engine_fixture.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

// The hand sits 100 units along the arm, so turning the arm swings it round a circle of that
// radius. The ring's picture exists in the "gala" skin alone.
constexpr const char* kFigure = R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
    "slots": [{"name": "glove", "bone": "hand", "attachment": "open"}, {"name": "ring", "bone": "hand", "attachment": "on"}],
    "skins": {"default": {"glove": {"open": {"sprite": "part"}}}, "gala": {"ring": {"on": {"sprite": "part"}}}},
    "animations": {
        "raise": {"duration": 1, "linear": true, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
                  "events": [[0, "start"], [0.5, "half"], [1, "top"]]},
        "rest": {"duration": 1},
        "reach": {"duration": 1, "bones": {"hand": {"translate": [[0, 50, 0]]}}},
        "hide": {"duration": 1, "slots": {"glove": {"attachment": [[0.5, null]]}}}}})";

struct Skeletons : EngineFixture {
    // Yields null when the data is refused. The pack is a temporary, so the loaded data must not
    // depend on it afterwards.
    static std::shared_ptr<const SkeletonData> Load(const std::string& source) {
        return Pack("figures", {{"a.skeleton", source}, {"part.webp", BlankPicture(8, 8)}}).Load<SkeletonData>("a");
    }

    float HandDistanceFrom(Vec2 point) { return Length(figure.BoneToNode("hand").Origin - point); }
    // Four vertices make one quad, and the count covers the whole scene, so nothing but the figure
    // may be visible.
    std::size_t PartsShown() { return engine.Paint().vertices.size() / 4; }

    Skeleton& figure = root.AddChild("figure").AddComponent<Skeleton>(Load(kFigure));
    std::vector<std::string> heard;
};

TEST_F(Skeletons, BonesFollowTheirKeysAndParentsAndHoldTheLastPose) {
    const TrackEntryPtr raise = figure.SetAnimation(0, "raise", false);
    figure.SetAnimation(1, "reach", true);
    Advance(0.5s);
    // Halfway through, the arm is at 45 degrees, and track 1 moves the hand 50 further along it:
    // 100 + 50 = 150.
    EXPECT_LT(HandDistanceFrom(Direction(45) * 150.f), 0.1f);
    EXPECT_FALSE(raise->IsComplete());
    Advance(2s);
    EXPECT_LT(HandDistanceFrom({0, 150}), 0.1f);
    EXPECT_TRUE(raise->IsComplete());

    figure.ClearTracks();
    // With no time passing the entry stays at its first key, angle 0. A distance of 100 also shows
    // that clearing removed the offset from track 1.
    figure.SetAnimation(0, "raise", false)->TimeScale = 0;
    Advance(1s);
    EXPECT_LT(HandDistanceFrom({100, 0}), 0.1f);
}

TEST_F(Skeletons, OneAnimationFadesIntoTheNext) {
    figure.SetAnimation(0, "raise", false);
    Advance(1s);
    figure.MixDuration = 200ms;
    figure.SetAnimation(0, "rest", true);
    Advance(100ms);
    // "rest" has no keys, so the fade leads back to the unposed arm: after 100 of 200 ms, 90
    // degrees has become 45.
    EXPECT_LT(HandDistanceFrom(Direction(45) * 100.f), 0.1f);
    Advance(100ms);
    EXPECT_LT(HandDistanceFrom({100, 0}), 0.1f);
}

TEST_F(Skeletons, EveryLoopRaisesEachEventOnceAndAQueuedAnimationWaitsForItsEnd) {
    figure.OnEvent.Subscribe(figure, [&](const std::string& name) { heard.push_back(name); });
    figure.OnComplete.Subscribe(figure, [&](const TrackEntry& entry) { heard.push_back(entry.Animation->Name); });
    figure.SetAnimation(0, "raise", true);
    Advance(1.2s);
    // Queued at 1.2 s, "rest" waits for the second loop to end at 2 s. "top" lies exactly on the
    // end of the loop and must still be raised, before the completion.
    figure.AddAnimation(0, "rest", false);
    Advance(5s);
    EXPECT_THAT(heard, ElementsAre("start", "half", "top", "raise", "start", "half", "top", "raise", "rest"));
}

TEST_F(Skeletons, AReplacedEntryCallsNothingMore) {
    const TrackEntryPtr raise = figure.SetAnimation(0, "raise", false);
    raise->OnComplete = [&] { heard.emplace_back("raised"); };
    raise->OnEvent = [&](const std::string& name) {
        // The entry is replaced from inside its own event handler at 1 s, the moment it would also
        // complete, so "raised" must not follow.
        if (name == "top") figure.SetAnimation(0, "rest", false)->OnComplete = [&] { heard.emplace_back("rested"); };
    };
    Advance(3s);
    EXPECT_THAT(heard, ElementsAre("rested"));
}

TEST_F(Skeletons, ASkinAddsToTheDefaultOneAndKeysSwitchAttachments) {
    EXPECT_EQ(PartsShown(), 1u);
    figure.SetSkin("gala");
    figure.SetAnimation(0, "hide", false);
    // The key that hides the glove lies at 0.5 s, so both parts still show at the start.
    EXPECT_EQ(PartsShown(), 2u);
    Advance(0.6s);
    EXPECT_EQ(PartsShown(), 1u);
}

TEST_F(Skeletons, AnUnknownAnimationIsAnErrorThatStillCompletes) {
    // The callback is attached after SetAnimation returns, so completion has to come in a later
    // step and the entry must not be null, even for an unknown name.
    figure.SetAnimation(0, "dance", false)->OnComplete = [&] { heard.emplace_back("done"); };
    Advance(0.1s);
    EXPECT_THAT(heard, ElementsAre("done"));
    ExpectError("dance");
}

TEST_F(Skeletons, WrongDataIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "bones: \"a\" has not been declared"},
        {R"({"slots": [{"name": "s", "bone": "b"}]})", "slots: \"b\" has not been declared"},
        {R"({"animations": {"x": {"events": [[1, "b"], [0, "a"]]}}})", "x: events: the times go backwards"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"scale": [[0, 1]]}}}}})",
         "a: scale: expected"},
    };
    for (const auto& [source, reason] : cases) {
        // Bones and slots may name only bones declared earlier, which is why a bone cannot be its
        // own parent.
        EXPECT_FALSE(Load(source)) << source;
        ExpectError(reason);
    }
}

}  // namespace
}  // namespace keeneye
