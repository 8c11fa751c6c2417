#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "platform/platform.h"

namespace keeneye {

namespace platform {
struct DrawList;
}
class ComponentTypes;
class Font;
class Input;
class Node;
class Scene;
class Scheduler;
class TextureLoader;
class Tweener;
enum class FontWeight;

/// What a frame does about pictures that are still being decoded. A frame is never shown without its scenery: with
/// `LeaveOut` the window keeps showing the frame before for a few frames, and only then is the scenery waited for.
enum class LatePictures { WaitFor, LeaveOut };

/// Runs frames on a platform: input, updates, tweens, routines, layout, destruction and drawing, in that order.
/// There is one at a time.
class Engine {
public:
    Engine(const platform::Platform& platform, std::uint64_t seed);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    const platform::Platform& Platform() const;
    keeneye::Scene& Scene();
    /// The root of the scene.
    Node& Root();
    keeneye::Input& Input();
    Scheduler& Routines();
    Tweener& Tweens();
    TextureLoader& Textures();
    /// What templates can be made of.
    keeneye::ComponentTypes& ComponentTypes();

    /// Throws when the file is not a font.
    void LoadFont(FontWeight weight, std::string file);
    keeneye::Font& Font(FontWeight weight);

    /// Window pixels to a canvas unit.
    float PixelsPerUnit() const;
    /// Between world space and window pixels from the top left.
    Vec2 WorldToPixels(Vec2 position) const;
    Vec2 PixelsToWorld(Vec2 pixel) const;

    int TargetFrameRate = 60;
    /// The pace of game time against real time.
    double TimeScale = 1;

    /// Plays one frame without drawing it.
    void Step();
    /// Turns the scene into this frame's draw list.
    const platform::DrawList& Paint(LatePictures late = LatePictures::WaitFor);
    /// Paints and shows the scene, unless the window already shows just that or is minimised. True when it drew.
    bool Draw(LatePictures late = LatePictures::WaitFor);
    /// False in a run that has shown nothing yet, where pictures need not be made ready.
    bool HasDrawn() const;

    /// Steps and draws at the target frame rate, sleeping in between, for as long as `keepGoing` holds.
    void RunWhile(const std::function<bool()>& keepGoing);
    void Quit();
    bool IsQuitting() const;

private:
    friend struct Time;
    friend class RandomStream& Random();
    struct State;

    void Tick();
    void HandleEvents();

    std::unique_ptr<State> _state;
};

}  // namespace keeneye
