#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/test_platform.h"

namespace keeneye {

/// "build/content" and "build/shots", found from the test executable.
std::string ContentFolder();
std::string ShotsFolder();
/// The names from the root down to the node, such as "/Entry/UIManager/popups".
std::string PathOf(const Node& node);

/// The game paints every frame, and that is what shows a popup once its content is ready. A test that plays frames
/// without painting them calls this after each: it paints only a frame in which something waits to be shown.
void ShowWhatWaits();

/// Plays whatever the running engine holds as a player would: on a virtual clock, through the real input path.
///
/// Nodes are named by paths such as "Inform/confirm", in which each name lies anywhere below the one before. Only
/// shown nodes count. A step that can't be done throws, which fails the test there. So does, at the end, a console
/// error that was not expected, or a text or sound that was missing.
class SceneDriver {
public:
    static constexpr Seconds kFrame{1.0 / 60};

    explicit SceneDriver(std::shared_ptr<platform::TestStorage> keptStorage = nullptr)
        : platform(std::move(keptStorage)) {}
    ~SceneDriver();

    platform::TestPlatform platform;
    /// What every step does once the clock has moved. A benchmark draws and times the frame as well.
    std::function<void()> playFrame = [] { Engine::Current().Step(); };
    /// What a step takes on the clock. A long test plays in coarser frames.
    Seconds frameTime = kFrame;

    void Step(int frames = 1);
    void Advance(Seconds span);
    /// Steps until the condition holds; `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, Seconds budget = 30s, std::string_view what = "a condition");
    void WaitFor(std::string_view path, Seconds budget = 30s);
    void WaitUntilGone(std::string_view path, Seconds budget = 30s);

    /// Null when no such node is shown.
    Node* Find(std::string_view path) const;
    std::vector<Node*> FindAll(std::string_view path) const;
    bool Shows(std::string_view path) const { return Find(path) != nullptr; }
    Node& At(std::string_view path) const;
    /// The first `T` on or below that node.
    template <class T>
    T& Get(std::string_view path) const {
        return *Ref(At(path).GetInChildren<T>());
    }
    /// The text of the first shown label on or below that node.
    std::string TextOf(std::string_view path) const;

    /// False for a node that is not shown, or is covered, by the input lock or anything else.
    bool CanTap(std::string_view path) const;
    bool CanTap(const Node& node) const;
    void Tap(std::string_view path) { Tap(At(path)); }
    void Tap(const Node& node);
    /// Waits until the node can be tapped first.
    void TapWhenReady(std::string_view path, Seconds budget = 30s);
    /// Positions are in world space. The press lasts for `held`, or for no time at all.
    void TapAt(Vec2 position, Seconds held = 0s);
    /// Moves the pointer there without a press, as a mouse does.
    void MoveTo(Vec2 position);
    void Drag(Vec2 from, Vec2 to, Seconds span = 0.3s);
    void Wheel(Vec2 position, float notches);
    void Type(std::string text);
    void Press(platform::Key key);
    void SetFocus(bool focused);

    /// Draws the frame into build/shots/<name>.png, and fails when a label overflows its box.
    void Screenshot(const std::string& name);
    /// The shown labels that do not fit their boxes, each as "node: text".
    std::vector<std::string> OverflowingLabels() const;

    /// The errors on the console, and its warnings of what was missing.
    std::vector<std::string> ConsoleFaults() const;
    /// Console errors that hold this text are part of the test, and at least one must come.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
    /// The same, but none need come.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }

private:
    void Point(platform::PointerInput::Phase phase, Vec2 position);

    std::vector<std::string> _expectedErrors, _allowedErrors;
};

}  // namespace keeneye
