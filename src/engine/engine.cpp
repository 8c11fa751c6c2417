#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/assets/component_types.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/draw/font.h"
#include "engine/draw/font_fallbacks.h"
#include "engine/draw/painter.h"
#include "engine/draw/texture_loader.h"
#include "engine/input/input.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweener.h"
#include "platform/console.h"
#include "platform/http.h"

namespace keeneye {
namespace {

/// A longer frame counts as this much game time, so that a stall does not skip whole animations.
constexpr Seconds kLongestFrame{1.0 / 3};
/// After this long without a change the loop slows to one look per `kIdleFrame`; input wakes it at once.
constexpr Seconds kIdleAfter{0.25};
constexpr Seconds kIdleFrame{0.05};
/// A connection, its request and its answer each wake the wait between frames once.
constexpr int kTrafficLooksPerFrame = 4;
/// How many frames the window goes on showing the last one, rather than wait for scenery: a quarter of a second.
constexpr int kLongestSceneryHold = 15;

// NOLINTNEXTLINE(*-non-const-global-variables): the way in for clocks and tweens; it is cleared with the engine.
std::atomic<Engine*> current = nullptr;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

bool SameFrame(const platform::DrawList& a, const platform::DrawList& b) {
    const auto sameBytes = [](const auto& left, const auto& right) {
        return left.size() == right.size() &&
               (left.empty() || std::memcmp(left.data(), right.data(), left.size() * sizeof(left[0])) == 0);
    };
    return a.batches == b.batches && sameBytes(a.vertices, b.vertices) && sameBytes(a.indices, b.indices);
}

void WriteToConsole(platform::Severity severity, std::string_view line) {
    Engine* engine = current;
    if (!engine) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        return;
    }
    engine->Platform().console.Write(severity, line);
}

}  // namespace

struct Engine::State {
    State(const platform::Platform& on, std::uint64_t seed) : platform(on), random(seed), input(scene, on.window) {}

    platform::Platform platform;
    RandomStream random;
    std::unique_ptr<FontFallbacks> fontFallbacks;
    std::array<std::unique_ptr<keeneye::Font>, 2> fonts;
    TextureLoader textures{platform.graphics};
    keeneye::Scene scene;
    keeneye::Input input;
    Scheduler routines;
    Tweener tweens;
    keeneye::ComponentTypes componentTypes;

    std::uint64_t frame = 0;
    Seconds now{0}, delta{0}, real{0}, realDelta{0};

    platform::PixelSize window;
    float pixelsPerUnit = 1;
    std::vector<platform::InputEvent> events;
    Painter painter;
    platform::DrawList painted, shown;
    bool windowIsStale = true, hasDrawn = false, quitting = false;
    /// Frames in a row that were not shown because they lacked scenery.
    int framesWithoutScenery = 0;
    bool lacksScenery = false;
};

Engine::Engine(const platform::Platform& platform, std::uint64_t seed)
    : _state(std::make_unique<State>(platform, seed)) {
    if (current) throw std::logic_error("There is one engine at a time");
    current = this;
    _state->real = platform.clock.SinceStartup();
    Tick();
}

Engine::~Engine() {
    _state->scene.SendQuit();
    _state->routines.Clear();
    _state->tweens.Clear();
    _state->scene.Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = current;
    if (!engine) throw std::logic_error("No engine is running");
    return *engine;
}

const platform::Platform& Engine::Platform() const {
    return _state->platform;
}

Scene& Engine::Scene() {
    return _state->scene;
}

Node& Engine::Root() {
    return _state->scene.Root();
}

Input& Engine::Input() {
    return _state->input;
}

Scheduler& Engine::Routines() {
    return _state->routines;
}

Tweener& Engine::Tweens() {
    return _state->tweens;
}

TextureLoader& Engine::Textures() {
    return _state->textures;
}

ComponentTypes& Engine::ComponentTypes() {
    return _state->componentTypes;
}

void Engine::LoadFont(FontWeight weight, std::string file) {
    auto face = Platform().graphics.OpenFont(std::move(file));
    if (!face) throw std::runtime_error("The font can't be read");
    auto& fallbacks = _state->fontFallbacks;
    if (!fallbacks)
        fallbacks = std::make_unique<FontFallbacks>(Platform().graphics, Platform().graphics.FallbackFonts());
    _state->fonts.at(static_cast<std::size_t>(weight)) =
        std::make_unique<keeneye::Font>(Platform().graphics, std::move(face), fallbacks.get());
}

Font& Engine::Font(FontWeight weight) {
    const auto& font = _state->fonts.at(static_cast<std::size_t>(weight));
    if (!font) throw std::logic_error("The font has not been loaded");
    return *font;
}

float Engine::PixelsPerUnit() const {
    return _state->pixelsPerUnit;
}

Vec2 Engine::WorldToPixels(Vec2 position) const {
    return Vec2(_state->window.width, _state->window.height) / 2.f + Vec2(position.x, -position.y) * PixelsPerUnit();
}

Vec2 Engine::PixelsToWorld(Vec2 pixel) const {
    const Vec2 offset = (pixel - WorldToPixels(Vec2(0))) / PixelsPerUnit();
    return {offset.x, -offset.y};
}

void Engine::Step() {
    State& s = *_state;
    Tick();
    s.platform.http.Poll();
    HandleEvents();
    s.scene.Update();
    s.tweens.Update();
    s.routines.Update();
    s.scene.LateUpdate();
    s.routines.EndFrame();
    s.scene.EndFrame();
}

const platform::DrawList& Engine::Paint(LatePictures late) {
    State& s = *_state;
    const auto paint = [&](bool again) {
        s.textures.SetMissesScenery(false);
        s.painter.Begin(s.painted, s.window, s.pixelsPerUnit);
        s.scene.Draw(s.painter, late == LatePictures::LeaveOut, again);
    };
    // Painting is what asks for pictures. Rather than wait for scenery, a frame that lacks it is not shown, and the
    // window keeps the one before for a while, as long as it has one. So does a frame in which a popup is not ready
    // yet, so that the one that it follows stays until then.
    paint(false);
    const bool mayHold = late == LatePictures::LeaveOut && s.hasDrawn && s.framesWithoutScenery < kLongestSceneryHold;
    const bool waits = late == LatePictures::WaitFor || (s.textures.MissesScenery() && !mayHold);
    // A frame that is held is not shown, so there is no blink to wait against.
    const bool held = mayHold && (s.textures.MissesScenery() || s.scene.HasUnready());
    if (s.textures.Deliver(waits, !held)) paint(true);
    s.lacksScenery = mayHold && (s.textures.MissesScenery() || s.scene.HasUnready());
    return s.painted;
}

bool Engine::Draw(LatePictures late) {
    State& s = *_state;
    if (s.platform.window.IsMinimized()) {
        s.windowIsStale = true;
        return false;
    }
    const platform::DrawList& painted = Paint(late);
    s.framesWithoutScenery = s.lacksScenery ? s.framesWithoutScenery + 1 : 0;
    if (s.lacksScenery || (SameFrame(painted, s.shown) && !s.windowIsStale)) return false;
    std::swap(s.painted, s.shown);
    s.platform.graphics.Draw(s.shown);
    s.platform.graphics.Present();
    s.windowIsStale = false;
    s.hasDrawn = true;
    return true;
}

bool Engine::HasDrawn() const {
    return _state->hasDrawn;
}

void Engine::RunWhile(const std::function<bool()>& keepGoing) {
    State& s = *_state;
    Seconds lastBusy = s.real;
    while (keepGoing()) {
        Step();
        const bool drew = Draw(LatePictures::LeaveOut);
        // Polled again, so that this frame's requests go out before the sleep rather than after it.
        bool transferring = s.platform.http.Poll();
        if (drew || transferring || !s.events.empty()) lastBusy = s.real;

        const Seconds frameEnd = s.real + 1s / static_cast<double>(TargetFrameRate);
        // What the server answers while the frame waits is read at once, so that the next frame can use it.
        for (int look = 0; transferring && look < kTrafficLooksPerFrame; ++look) {
            const Seconds left = frameEnd - s.platform.clock.SinceStartup();
            if (left <= 0s) break;
            s.platform.http.WaitForTraffic(left);
            transferring = s.platform.http.Poll();
        }
        const Seconds frameLeft = frameEnd - s.platform.clock.SinceStartup();
        if (frameLeft > 0s) s.platform.window.Sleep(frameLeft);
        if (s.real - lastBusy > kIdleAfter) s.platform.window.WaitForInput(kIdleFrame);
    }
}

void Engine::Quit() {
    _state->quitting = true;
}

bool Engine::IsQuitting() const {
    return _state->quitting;
}

void Engine::Tick() {
    State& s = *_state;
    ++s.frame;
    const Seconds real = s.platform.clock.SinceStartup();
    s.realDelta = real - std::exchange(s.real, real);
    s.delta = std::min(s.realDelta, kLongestFrame) * TimeScale;
    s.now += s.delta;

    const platform::PixelSize window = s.platform.window.Size();
    if (window == s.window || window.width <= 0 || window.height <= 0) return;
    const Vec2 pixels(window.width, window.height);
    s.window = window;
    s.pixelsPerUnit = std::min(pixels.x / kReferenceCanvas.x, pixels.y / kReferenceCanvas.y);
    s.windowIsStale = true;
    Root().Size = pixels / s.pixelsPerUnit;
}

void Engine::HandleEvents() {
    using namespace platform;
    State& s = *_state;
    const Overloaded handle{
        [&](const PointerInput& e) { s.input.HandlePointer(e.phase, PixelsToWorld({e.x, e.y})); },
        [&](const WheelInput& e) { s.input.HandleWheel({e.notchesX, e.notchesY}, PixelsToWorld({e.x, e.y})); },
        [&](const KeyInput& e) { s.input.HandleKey(e.key, e.down); },
        [&](const TextInput& e) { s.input.HandleText(e.text); },
        [&](const FocusInput& e) { s.scene.SendFocus(e.focused); },
        [&](const ExposeInput&) { s.windowIsStale = true; },
        [&](const QuitInput&) { Quit(); },
    };
    s.input.BeginFrame();
    s.events.clear();
    s.platform.window.PollEvents(s.events);
    for (const InputEvent& event : s.events) console::Contain([&] { std::visit(handle, event); });
}

Seconds Time::Now() {
    return Engine::Current()._state->now;
}

Seconds Time::Delta() {
    return Engine::Current()._state->delta;
}

Seconds Time::Real() {
    return Engine::Current()._state->real;
}

Seconds Time::RealDelta() {
    return Engine::Current()._state->realDelta;
}

UtcTime Time::Utc() {
    return Engine::Current().Platform().clock.UtcNow();
}

UtcTime Time::Local() {
    return Utc() + Engine::Current().Platform().clock.UtcOffset();
}

std::uint64_t Time::Frame() {
    return Engine::Current()._state->frame;
}

RandomStream& Random() {
    return Engine::Current()._state->random;
}

void console::Info(std::string_view line) {
    WriteToConsole(platform::Severity::Info, line);
}

void console::Warning(std::string_view line) {
    WriteToConsole(platform::Severity::Warning, line);
}

void console::Error(std::string_view line) {
    WriteToConsole(platform::Severity::Error, line);
}

}  // namespace keeneye
