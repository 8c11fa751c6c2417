// The game as it ships, seen from outside: how soon it is there, and how little it does when nothing moves.

#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "benchmarks.h"
#include "measure.h"
#include "program.h"
#include "windowed_game.h"

namespace keeneye::bench {
namespace {

constexpr int kLaunches = 9;
constexpr Seconds kSettling = 3s, kWatching = 5s;

/// The game on a data folder, whose log begins anew.
Program Launch(const TemporaryFolder& data) {
    std::filesystem::remove(data.path + "/game.log");
    return Program{"keeneye", {"--data-dir", data.path}};
}

/// Answers when its first frame was shown.
double WaitForMainScreen(const Program& game, const TemporaryFolder& data) {
    WaitUntil(
        [&] {
            std::ostringstream log;
            log << std::ifstream(data.path + "/game.log").rdbuf();
            return log.view().find("Game was succesfully loaded") != std::string::npos;
        },
        "the main screen");
    return game.WaitForFrame(game.Frames().size());
}

struct Activity {
    std::size_t frames;
    double percentOfCore;
};

Activity Watch(pid_t process, auto&& framesSoFar, auto&& letRun) {
    letRun(kSettling);
    const std::size_t frames = framesSoFar();
    const double start = Now(), cpuTime = CpuTime(process);
    letRun(kWatching);
    return {framesSoFar() - frames, 100 * (CpuTime(process) - cpuTime) / (Now() - start)};
}

Activity Watch(const Program& game) {
    return Watch(
        game.Id(), [&] { return game.Frames().size(); }, [](Seconds span) { std::this_thread::sleep_for(span); });
}

/// Something moves on nearly every screen, so this is the main one with the game's time stopped and its music on.
Activity WatchStillScreen() {
    WindowedGame game{WinnerAtLevel(2), WindowedGame::Pace::OwnLoop};
    Engine::Current().TimeScale = 0;
    return Watch(
        getpid(), [&] { return game.FramesDrawn(); },
        [](Seconds span) { Engine::Current().RunWhile([end = Time::Real() + span] { return Time::Real() < end; }); });
}

}  // namespace

void AtRest() {
    const Activity still = WatchStillScreen();

    const TemporaryFolder data;
    const Program game = Launch(data);
    WaitForMainScreen(game, data);
    const Activity moving = Watch(game);
    // With no window manager, this is what minimising comes to.
    if (std::system("xdotool search --onlyvisible --name 'Keen Eye' windowunmap") != 0) {
        throw std::runtime_error("The window cannot be minimised");
    }
    const Activity minimised = Watch(game);
    PrintRow("a still screen or a minimised window", "no frames drawn, at most 2 % of a core",
             fmt::format("still: {} frames, {:.1f} %; minimised: {} frames, {:.1f} %", still.frames,
                         still.percentOfCore, minimised.frames, minimised.percentOfCore));
    PrintRow("the main screen in motion", "the display's rate; 30 on a virtual screen, which names none",
             fmt::format("{:.0f} a second, {:.0f} % of a core", static_cast<double>(moving.frames) / kWatching.count(),
                         moving.percentOfCore));
}

void Launches() {
    const TemporaryFolder data;
    WaitForMainScreen(Launch(data), data);

    std::vector<double> bare, firstFrame, mainScreen;
    for (int launch = 0; launch < kLaunches; ++launch) {
        bare.push_back(Program{"bare_window"}.WaitForFrame(0));
        const Program game = Launch(data);
        mainScreen.push_back(WaitForMainScreen(game, data));
        firstFrame.push_back(game.WaitForFrame(0));
    }
    PrintRow("the first frame, against a bare SDL window", "at most 1.3 times",
             fmt::format("{:.2f} times ({:.0f} ms against {:.0f} ms)", Median(firstFrame) / Median(bare),
                         Median(firstFrame), Median(bare)));
    PrintRow("warm launch to the main screen", "at most 2 s", fmt::format("{:.2f} s", Median(mainScreen) / 1000));
}

}  // namespace keeneye::bench
