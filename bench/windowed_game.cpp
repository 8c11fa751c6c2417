/*
 * Runs the driven game in a real SDL window and measures what its frames cost. The constructor
 * first builds the real devices, then launches the game on a mix of those and the test platform's,
 * chosen by the pace. From then on `PlayFrame` steps the engine, draws when the pace asks for it,
 * and splits the elapsed time at the marks that `TimedGraphics::Draw` leaves behind. The free
 * functions at the end tap a game through whatever stands between the main screen and a match.
 */
#include "windowed_game.h"

#include <algorithm>

#include "game/match/gameplay_manager.h"
#include "measure.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/file_pack_cache.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_graphics.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_clock.h"
#include "support/temporary_folder.h"

namespace keeneye::bench {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr Seconds kBetweenLooks = 0.5s;
constexpr int kMostLooks = 200;

/// Notes when the game's own work on a frame ends, and when presenting begins.
class TimedGraphics final : public platform::SdlGraphics {
public:
    using SdlGraphics::SdlGraphics;

    // Borrowed from the caller of `Draw`, not copied, and null until the first frame is drawn.
    const platform::DrawList* last = nullptr;
    std::size_t frames = 0;
    double paintedAt = 0, submittedAt = 0;
    std::uint64_t allocationsWhenPainted = 0;

    void Draw(const platform::DrawList& list) override {
        paintedAt = UndisturbedNow();
        allocationsWhenPainted = Allocations();
        last = &list;
        ++frames;
        SdlGraphics::Draw(list);
        submittedAt = UndisturbedNow();
    }
};

/// Taps away results, rewards, offers and comics.
void ClearTheWayUntil(GameDriver& game, const std::function<bool()>& arrived) {
    // `arrived` is asked before each look, so nothing is tapped or advanced if the goal is already
    // reached. At half a second a look, the limit comes after about 100 seconds of game time.
    for (int looks = 0; !arrived(); ++looks) {
        if (looks > kMostLooks) game.Tap("Main/play");  // Throws, and names what is in the way.
        game.Advance(kBetweenLooks);
        for (const char* name : {"close", "skip", "confirm"}) {
            // Looked up again for each name, because the tap before may have changed the scene.
            const std::vector<Node*> buttons = game.FindAll(name);
            const auto free = std::ranges::find_if(buttons, [&](const Node* button) { return game.CanTap(*button); });
            if (free != buttons.end()) game.Tap(**free);
        }
    }
}

}  // namespace

// The order of the members matters: `graphics` needs the window's renderer and `packCache` the
// folder's path. Destruction runs the other way, so both are gone before what they use.
struct WindowedGame::Machine {
    explicit Machine(platform::TestPlatform& test) : audio(test.console), http(test.clock) {}

    platform::SystemClock clock;
    platform::SdlWindow window{"Keen Eye", false};
    TimedGraphics graphics{window.Renderer()};
    platform::SdlAudio audio;
    platform::CurlHttp http;
    TemporaryFolder folder;
    platform::FilePackCache packCache{folder.path};
};

// The base class is told not to launch, because the devices do not exist until `_machine` is made,
// and that in turn needs the base's `platform`.
WindowedGame::WindowedGame(const GameSetup& setup, Pace pace)
    : GameDriver(setup.NotLaunched()), _machine(std::make_unique<Machine>(platform)) {
    if (_machine->window.Size() != platform.window.size) throw std::runtime_error("The screen has to be 1600 x 900");
    // Set before `Launch`, so that frames played while loading take this path too. `onFrame` is
    // still empty then, so their cost is not reported.
    playFrame = [this, pace] { PlayFrame(pace); };
    const platform::Platform& test = platform.platform;
    Machine& real = *_machine;
    const bool ownLoop = pace == Pace::OwnLoop;
    Launch({ownLoop ? real.clock : test.clock, test.console, ownLoop ? real.window : test.window, real.graphics,
            real.audio, pace == Pace::Rushed ? test.http : real.http, test.preferences, real.packCache,
            test.keptReports});
    FinishLoading();
}

// Quits while `_machine` is still alive. By the time the base's destructor runs, the devices that
// the game was launched with are gone.
WindowedGame::~WindowedGame() {
    Quit();
}

double WindowedGame::ReplayLastFrame() {
    return TimeOf([this] {
        // Naming `SdlGraphics` goes past `TimedGraphics::Draw`, so a replay changes neither the
        // frame count nor the marks. A frame must have been drawn before.
        _machine->graphics.SdlGraphics::Draw(LastFrame());
        _machine->graphics.SdlGraphics::Present();
    });
}

const platform::DrawList& WindowedGame::LastFrame() const {
    return *_machine->graphics.last;
}

std::size_t WindowedGame::FramesDrawn() const {
    return _machine->graphics.frames;
}

void WindowedGame::PlayFrame(Pace pace) {
    // Taken before the work, so that the sleep at the end covers just what is left of the frame.
    const double due = Now() + kFrame / 1ms;
    const bool rushed = pace == Pace::Rushed;
    // When rushed, frames 0, 60, 120 and so on are drawn.
    const bool draws = !rushed || Time::Frame() % kFramesPerSecond == 0;
    const std::uint64_t allocations = Allocations();
    const double start = UndisturbedNow();
    Engine& engine = Engine::Current();
    engine.Step();
    const bool drew = draws && engine.Draw(rushed ? LatePictures::WaitFor : LatePictures::LeaveOut);
    const double end = UndisturbedNow();

    const TimedGraphics& marks = _machine->graphics;
    // With a start at 100, marks at 104 and 105, and an end at 109, this gives 4 of own work, 1 of
    // submitting and 4 of presenting. If nothing was drawn, the marks belong to an older frame, so
    // the whole time counts as own work.
    const FrameCost cost = drew ? FrameCost{marks.paintedAt - start, marks.submittedAt - marks.paintedAt,
                                            end - marks.submittedAt, marks.allocationsWhenPainted - allocations}
                                : FrameCost{.ownWork = end - start, .allocations = Allocations() - allocations};
    if (onFrame) onFrame(cost);

    SDL_PumpEvents();
    if (!rushed) _machine->window.Sleep(1ms * (due - Now()));
}

GameSetup WinnerAtLevel(int level) {
    return PlayerAtLevel(level).WithRules(kSlowBots).With([](backend::Player& player) {
        player.coins = 10'000;
        player.rating_disabled = true;
    });
}

void EnterMatch(GameDriver& game) {
    // The tap sits inside the condition, so it is repeated at later looks if something came up
    // instead of the match.
    ClearTheWayUntil(game, [&] {
        if (game.CanTap("Main/play")) game.Tap("Main/play");
        return Entry::Game().IsBusy();
    });
}

void ReturnHome(GameDriver& game) {
    ClearTheWayUntil(game, [&] { return game.CanTap("Main/play"); });
}

}  // namespace keeneye::bench
