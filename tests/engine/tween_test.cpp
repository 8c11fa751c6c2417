/*
 * Runs tweens, sequences and timers on a clock that the tests move by hand, and compares node
 * properties and the number of callbacks at chosen moments. The easing curves are evaluated
 * directly, without an engine.
 */
#include "engine/tween/tween.h"

#include <array>

#include "support/engine_fixture.h"

namespace keeneye {
namespace {

class Tweens : public EngineFixture {
protected:
    Node& node = root.AddChild("node");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutByDefault) {
    tween::MoveX(node, 200, 1s).SetDelay(0.5s).OnComplete(count);
    Advance(0.25s);
    // Moved during the delay, so the tween has to start from 100, not 0. Half a second after the
    // delay the default curve is at 0.75, as OutQuad is: 100 + 0.75 * 100 = 175.
    node.Position.x = 100;
    Advance(0.75s);
    EXPECT_NEAR(node.Position.x, 175, 0.01);
    Advance(0.5s);
    EXPECT_EQ(node.Position.x, 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, ALoopingSequenceReplaysItsStepsInOrder) {
    tween::Sequence(node)
        .Append(tween::MoveX(node, 100, 1s).SetEase(Ease::Linear))
        .Join(tween::Fade(node, 0, 0.5s))
        .AppendCallback(count)
        .AppendInterval(1s)
        .Append(tween::MoveX(node, 300, 1s).SetEase(Ease::Linear))
        .SetLoops(2);
    // One loop takes 3 s: a move to 100, the callback at 1 s, a pause until 2 s, a move to 300. At
    // 0.5 s x is 50 in the second loop too, so the move starts from 0 again; from the 300 just
    // reached it would be at 200.
    for (int loop = 1; loop <= 2; ++loop) {
        Advance(0.5s);
        EXPECT_NEAR(node.Position.x, 50, 0.01);
        EXPECT_EQ(node.Alpha, 0);
        EXPECT_EQ(calls, loop - 1);
        Advance(2s);
        EXPECT_NEAR(node.Position.x, 200, 0.01);
        Advance(0.5s);
    }
    Advance(1s);
    EXPECT_EQ(node.Position.x, 300);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, TimersPauseIgnoreTheTimeScaleInRealTimeAndCatchUp) {
    engine.TimeScale = 0;
    const Tween timer = tween::Every(node, 1s, count).InRealTime();
    tween::After(node, 0.1s, [] { FAIL() << "Game time stands still"; });
    Advance(1.5s);
    timer.Pause();
    Advance(5s);
    // The tick at 1 s left half a second on the timer, and the paused 5 s do not count, so the
    // second tick comes 0.5 s after resuming. The 3 s jump then owes three ticks to a single step.
    timer.Resume();
    Advance(0.5s);
    EXPECT_EQ(calls, 2);
    platform.clock.Advance(3s);
    Step();
    EXPECT_EQ(calls, 5);
}

TEST_F(Tweens, KilledOrOrphanedTweensStopSilentlyAndCompletedOnesCallBack) {
    const Tween killed = tween::MoveX(node, 100, 1s).SetEase(Ease::Linear).OnComplete(count);
    Node& doomed = root.AddChild("doomed");
    tween::Sequence(node).Append(tween::Scale(doomed, 2, 1s).OnComplete(count));
    Advance(0.5s);
    killed.Kill();
    // The sequence belongs to node, which lives on; losing the target of its step is enough to
    // silence it.
    doomed.Destroy();
    Advance(1s);
    EXPECT_NEAR(node.Position.x, 50, 0.01);
    EXPECT_EQ(calls, 0);

    tween::MoveY(node, 7, 9s).OnComplete(count).Complete();
    EXPECT_EQ(node.Position.y, 7);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, APathPassesItsPointsInWorldSpaceAndJoltsLeaveNoTrace) {
    node.Scale = Vec2(2);
    Node& child = node.AddChild("child");
    tween::Path(child, {{-300, 0}, {0, 200}, {300, 0}}, 1s).SetEase(Ease::Linear);
    tween::Shake(child, child.Scale, 0.5f, 0.8s);
    tween::Punch(node, node.Size, Vec2(30), 0.8s, 3);
    // Half-way along two equally long legs is the middle point. The shake and the punch last 0.8
    // s, so they are still running now and over at the next check.
    Advance(0.5s);
    EXPECT_LT(Length(child.WorldPosition() - Vec2(0, 200)), 0.5);
    EXPECT_NE(child.Scale, Vec2(1));
    EXPECT_NE(node.Size, Vec2(0));
    Advance(0.5s);
    EXPECT_LT(Length(child.WorldPosition() - Vec2(300, 0)), 0.01);
    EXPECT_EQ(child.Scale, Vec2(1));
    EXPECT_EQ(node.Size, Vec2(0));
}

TEST(Easings, BendTheirCurvesAndTheBackOnesOvershoot) {
    // Each Out curve mirrors its In curve, out(t) = 1 - in(1 - t): InBack's -0.06413 at a quarter
    // becomes OutBack's 1.06413 at three quarters.
    const std::pair<Ease, std::array<float, 3>> curves[] = {
        // At a quarter, a half and three quarters of the time.
        {Ease::Linear, {0.25f, 0.5f, 0.75f}},
        {Ease::InSine, {0.07612f, 0.29289f, 0.61732f}},
        {Ease::OutSine, {0.38268f, 0.70711f, 0.92388f}},
        {Ease::InOutSine, {0.14645f, 0.5f, 0.85355f}},
        {Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
        {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
        {Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
        {Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
        {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
        {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
        {Ease::InBack, {-0.06413f, -0.08770f, 0.18259f}},
        {Ease::OutBack, {0.81741f, 1.08770f, 1.06413f}},
        {Ease::InOutBack, {-0.09968f, 0.5f, 1.09968f}},
    };
    for (const auto& [ease, points] : curves) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        EXPECT_EQ(Evaluate(ease, -1), 0);
        EXPECT_EQ(Evaluate(ease, 2), 1);
        for (int quarter = 1; quarter <= 3; ++quarter)
            EXPECT_NEAR(Evaluate(ease, static_cast<float>(quarter) / 4), points[quarter - 1], 1e-4) << quarter;
    }
}

}  // namespace
}  // namespace keeneye
