/*
 * Checks when components, routines and event handlers begin and end, relative to the frame and to
 * the object that owns them. Hooks, coroutines and handlers append words to one trace, and a test
 * compares the whole trace, so a call that is repeated, missing or out of order fails it. Time
 * moves through Step, which counts frames, and Advance, which takes a duration.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer final : public Component {
public:
    explicit Tracer(Trace* trace) : _trace(trace) {}

private:
    void Awake() override { _trace->push_back("awake"); }
    void OnEnable() override { _trace->push_back("enable"); }
    void Start() override { _trace->push_back("start"); }
    void Update() override { _trace->push_back("update"); }
    void OnDisable() override { _trace->push_back("disable"); }
    void OnDestroy() override { _trace->push_back("destroy"); }

    // Borrowed, not owned: the trace must outlive the component, whose last hook still writes to
    // it.
    Trace* _trace;
};

Routine Inner(Trace* trace) {
    trace->push_back("inner begins");
    co_await Wait(1s);
    trace->push_back("inner ends");
}

Routine Outer(Trace* trace) {
    co_await Inner(trace);
    trace->push_back("outer ends");
}

Routine StopsItself(RoutineHandle* self, Trace* trace) {
    // StartRoutine runs the body up to its first wait before it returns the handle, so without
    // this wait Stop would be called on a handle not yet assigned.
    co_await NextFrame();
    self->Stop();
    trace->push_back("rest of the step");
    // Stopping takes effect at this wait: Inner's body never begins, so the trace gets no second
    // "inner begins".
    co_await Inner(trace);
}

Routine UsesLater(Ref<Node> node, Trace* trace) {
    co_await NextFrame();
    co_await NextFrame();
    trace->push_back(node->Name);
}

Routine Awaits(Routine inner, Trace* trace) {
    co_await inner;
    trace->push_back("went on");
}

class Lifetimes : public EngineFixture {
protected:
    Trace trace;
};

TEST_F(Lifetimes, HooksFollowTheTreeAndDestructionWaitsForTheEndOfTheFrame) {
    Node& parent = root.AddChild("parent");
    const Ref<Tracer> tracer = parent.Add<Tracer>("child", {}, {}, &trace);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update"));

    trace.clear();
    parent.Destroy();
    // Repeated on purpose: a second Destroy must not add another "disable" or "destroy" to the
    // trace.
    parent.Destroy();
    // Until the frame ends the reference is not null, though IsAlive is already false and the
    // parent no longer lists the node.
    EXPECT_TRUE(tracer);
    EXPECT_FALSE(tracer.IsAlive());
    EXPECT_THAT(root.Children(), IsEmpty());
    Step();
    EXPECT_FALSE(tracer);
    EXPECT_THAT(trace, ElementsAre("disable", "destroy"));
}

TEST_F(Lifetimes, ARoutineStartsAtOnceAndItsCallerGoesOnInTheFrameItEnds) {
    const RoutineHandle handle = root.StartRoutine(Outer(&trace));
    // The wait of one second ends in the sixtieth frame, so 59 frames must leave it pending.
    Step(59);
    EXPECT_THAT(trace, ElementsAre("inner begins"));
    Step();
    EXPECT_THAT(trace, ElementsAre("inner begins", "inner ends", "outer ends"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetimes, RoutinesEndWithTheirOwnerOrWhenStoppedEvenFromWithin) {
    Node& owner = root.AddChild("owner");
    owner.StartRoutine(Outer(&trace));
    owner.Destroy();
    RoutineHandle handle = root.StartRoutine(StopsItself(&handle, &trace));
    Advance(2s);
    EXPECT_THAT(trace, ElementsAre("inner begins", "rest of the step"));
}

TEST_F(Lifetimes, UsingWhatIsGoneEndsTheRoutineAndItsCallersOnly) {
    ExpectError("null or destroyed");
    Node& node = root.AddChild("short-lived");
    root.StartRoutine(Awaits(UsesLater(node, &trace), &trace));
    root.StartRoutine(UsesLater(root, &trace));
    // The node goes while UsesLater still waits. Its later access to Name ends it and the Awaits
    // above it, so "went on" is missing, while the routine on root records that node's name,
    // "scene".
    node.Destroy();
    Step(3);
    EXPECT_THAT(trace, ElementsAre("scene"));
}

TEST_F(Lifetimes, HandlersEndWithTheirOwnerAndMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    Object first, removed, added;
    auto gone = std::make_unique<Object>();
    event.Subscribe(first, [&](int) {
        trace.push_back("first");
        // The handler removes itself and then goes on using its captures, so the event must keep
        // it until it returns.
        event.Unsubscribe(first);
        event.Unsubscribe(removed);
        event.Subscribe(added, [&](int value) { trace.push_back("added " + std::to_string(value)); });
    });
    event.Subscribe(removed, [&](int) { trace.push_back("removed"); });
    event.Subscribe(*gone, [&](int) { trace.push_back("gone"); });
    const Action guarded = gone->Guarded([&] { trace.push_back("guarded"); });
    gone.reset();

    // During this raise "removed" is skipped although its turn had not come, and "added" must wait
    // for the next raise.
    event.Raise(1);
    event.Raise(2);
    guarded();
    EXPECT_THAT(trace, ElementsAre("first", "added 2"));
}

}  // namespace
}  // namespace keeneye
