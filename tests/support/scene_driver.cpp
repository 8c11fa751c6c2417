/*
 * Turns what a test wants to do into window input and plays the frames that carry it out. Paths
 * are resolved afresh against the live scene at each call, taps are first checked with the
 * engine's own hit test, and input is queued in the window until a Step plays a frame. The waits
 * are loops over Step, so they spend virtual time, not real time. When the driver goes, its
 * destructor holds the console against the errors the test announced.
 */
#include "support/scene_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace keeneye {
namespace {

using Phase = platform::PointerInput::Phase;

// Goes up two levels from the executable, which must therefore lie one folder below the build
// folder: "build/tests/all" gives "build".
std::filesystem::path BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// Searches depth first, a parent before what lies below it, so the first match is the first in
// child order. A hidden node hides its whole subtree.
void Collect(const Node& below, std::string_view path, std::vector<Node*>& found) {
    const std::size_t slash = path.find('/');
    for (const auto& child : below.StoredChildren()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->Name == path) {
            found.push_back(child.get());
        } else if (slash != path.npos && child->Name == path.substr(0, slash)) {
            // From here on the rest of the path is sought at any depth. The full path is not
            // sought again below this child: for "A/B" in a tree A > A > B, that would list B
            // twice.
            Collect(*child, path.substr(slash + 1), found);
            continue;
        }
        Collect(*child, path, found);
    }
}

// The middle alone decides: a node counts as covered when something lies over its centre, even if
// its edges are free.
PointerTarget* TargetAtMiddleOf(const Node& node) {
    return Engine::Current().Scene().HitTest(node.WorldRect().Center());
}

bool HoldsAny(const std::string& line, const std::vector<std::string>& pieces) {
    return std::ranges::any_of(pieces, [&](const std::string& piece) { return line.find(piece) != line.npos; });
}

}  // namespace

std::string ContentFolder() {
    return BuildFolder() / "content";
}

std::string ShotsFolder() {
    return BuildFolder() / "shots";
}

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name : "";
}

// Reports through ADD_FAILURE, since a destructor must not throw. Expected texts are matched as
// pieces of a line, and one fault may satisfy several of them.
SceneDriver::~SceneDriver() {
    std::vector<std::string> faults = ConsoleFaults();
    for (const std::string& expected : _expectedErrors) {
        if (std::ranges::none_of(faults, [&](const std::string& fault) { return HoldsAny(fault, {expected}); })) {
            ADD_FAILURE() << "An expected error did not come: " << expected;
        }
    }
    // Sorting brings equal lines together for unique, so a fault repeated in many frames is
    // reported once.
    std::ranges::sort(faults);
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    for (const std::string& fault : faults) {
        if (!HoldsAny(fault, _expectedErrors) && !HoldsAny(fault, _allowedErrors))
            ADD_FAILURE() << "On the console: " << fault;
    }
}

void ShowWhatWaits() {
    if (Engine::Current().Scene().HasUnready()) Engine::Current().Paint();
}

// The clock moves first, so that the frame already sees the new time. Whatever became ready in the
// frame is shown before the next one starts.
void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform.clock.Advance(frameTime);
        playFrame();
        ShowWhatWaits();
    }
}

void SceneDriver::Advance(Seconds span) {
    // Rounds up to whole frames. The tolerance keeps rounding errors from adding a frame to an
    // exact multiple: 0.1 s at 60 frames a second is 6 frames, not 7. A span of zero plays none.
    Step(static_cast<int>(std::ceil((span - kTimeTolerance) / frameTime)));
}

void SceneDriver::WaitUntil(const std::function<bool()>& condition, Seconds budget, std::string_view what) {
    // The condition is tested before the first frame and before the budget, so one that already
    // holds costs no time, and one met by the last frame still counts.
    for (Seconds waited{0}; !condition(); waited += frameTime) {
        if (waited > budget) throw std::runtime_error("Waited in vain for " + std::string(what));
        Step();
    }
}

void SceneDriver::WaitFor(std::string_view path, Seconds budget) {
    WaitUntil([&] { return Shows(path); }, budget, path);
}

void SceneDriver::WaitUntilGone(std::string_view path, Seconds budget) {
    WaitUntil([&] { return !Shows(path); }, budget, "the end of " + std::string(path));
}

Node* SceneDriver::Find(std::string_view path) const {
    const std::vector<Node*> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> SceneDriver::FindAll(std::string_view path) const {
    std::vector<Node*> found;
    Collect(Engine::Current().Root(), path, found);
    return found;
}

Node& SceneDriver::At(std::string_view path) const {
    if (Node* node = Find(path)) return *node;
    throw std::runtime_error("Not shown: " + std::string(path));
}

std::string SceneDriver::TextOf(std::string_view path) const {
    for (const Label* label : At(path).GetAllInChildren<Label>()) {
        if (label->IsActiveAndEnabled()) return label->Text;
    }
    throw std::runtime_error("No text on " + std::string(path));
}

bool SceneDriver::CanTap(std::string_view path) const {
    const Node* node = Find(path);
    return node && CanTap(*node);
}

bool SceneDriver::CanTap(const Node& node) const {
    const PointerTarget* target = TargetAtMiddleOf(node);
    // Climbs from the target that was hit, so a hit on something inside the node counts as a hit
    // on the node. If the climb reaches the root without meeting it, something else lies on top.
    for (const Node* hit = target ? &target->Root() : nullptr; hit; hit = hit->Parent()) {
        // A popup that has just come up ignores taps for a moment.
        if (hit == &node) return Engine::Current().Input().TakesPress(*target, node.WorldRect().Center(), Time::Real());
    }
    return false;
}

// Throws instead of tapping when the press would not arrive, and tells apart two reasons: the
// node's own target is not taking presses yet, or the press would land elsewhere.
void SceneDriver::Tap(const Node& node) {
    if (!CanTap(node)) {
        const PointerTarget* cover = TargetAtMiddleOf(node);
        if (cover && !Engine::Current().Input().TakesPress(*cover, node.WorldRect().Center(), Time::Real()) &&
            PathOf(*cover).starts_with(PathOf(node))) {
            throw std::runtime_error(PathOf(node) + " takes no tap yet");
        }
        throw std::runtime_error("A tap on " + PathOf(node) + " lands on " + (cover ? PathOf(*cover) : "nothing"));
    }
    TapAt(node.WorldRect().Center());
}

void SceneDriver::TapWhenReady(std::string_view path, Seconds budget) {
    WaitUntil([&] { return CanTap(path); }, budget, "a chance to tap " + std::string(path));
    Tap(path);
}

void SceneDriver::TapAt(Vec2 position, Seconds held) {
    // With no `held`, both events wait in the window for the same frame. Otherwise the frames of
    // Advance come between them, and the game sees a press that lasts.
    Point(Phase::Down, position);
    if (held > 0s) Advance(held);
    Point(Phase::Up, position);
    Step();
}

void SceneDriver::MoveTo(Vec2 position) {
    Point(Phase::Move, position);
    Step();
}

void SceneDriver::Drag(Vec2 from, Vec2 to, Seconds span) {
    Point(Phase::Down, from);
    // At least one move is sent, even for a span shorter than a frame. The last has a share of 1,
    // so the pointer arrives at `to` before it is let go.
    const int frames = std::max(1, static_cast<int>(span / frameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        Point(Phase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Point(Phase::Up, to);
    Step();
}

void SceneDriver::Wheel(Vec2 position, float notches) {
    const Vec2 pixel = Engine::Current().WorldToPixels(position);
    platform.window.Push(platform::WheelInput{0, notches, pixel.x, pixel.y});
    Step();
}

void SceneDriver::Type(std::string text) {
    platform.window.Push(platform::TextInput{std::move(text)});
    Step();
}

void SceneDriver::Press(platform::Key key) {
    // Down and up reach the game in one frame, so this can't stand for a key held down.
    platform.window.Push(platform::KeyInput{key, true});
    platform.window.Push(platform::KeyInput{key, false});
    Step();
}

void SceneDriver::SetFocus(bool focused) {
    platform.window.Push(platform::FocusInput{focused});
    Step();
}

void SceneDriver::Screenshot(const std::string& name) {
    // Step need not paint, so the frame is drawn here before it is saved. The picture is written
    // before labels are checked, and is there to look at when they fail.
    Engine::Current().Draw();
    platform.SaveScreenshot(ShotsFolder() + "/" + name + ".png");
    for (const std::string& label : OverflowingLabels()) ADD_FAILURE() << "Overflowing in " << name << ": " << label;
}

std::vector<std::string> SceneDriver::OverflowingLabels() const {
    std::vector<std::string> overflowing;
    for (Label* label : Engine::Current().Root().GetAllInChildren<Label>()) {
        if (label->IsActiveAndEnabled() && label->Layout().Overflows)
            overflowing.push_back(PathOf(*label) + ": " + label->Text);
    }
    return overflowing;
}

std::vector<std::string> SceneDriver::ConsoleFaults() const {
    // Warnings are matched by these pieces of text, so a change to their wording in the game has
    // to be made here too. Other warnings are let pass.
    const std::vector<std::string> kFaultyWarnings{"Can't find localization", "Can't find data", "Malformed format"};
    std::vector<std::string> faults = platform.console.Errors();
    for (const std::string& warning : platform.console.Lines(platform::Severity::Warning)) {
        if (HoldsAny(warning, kFaultyWarnings)) faults.push_back(warning);
    }
    return faults;
}

// Window input is in pixels, while tests speak in world positions. The event is merely queued, and
// the caller has to step for it to take effect.
void SceneDriver::Point(Phase phase, Vec2 position) {
    const Vec2 pixel = Engine::Current().WorldToPixels(position);
    platform.window.Push(platform::PointerInput{phase, pixel.x, pixel.y});
}

}  // namespace keeneye
