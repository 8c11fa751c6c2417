// How much memory a match takes, and whether a long sitting takes more.

#include <algorithm>

#include <fmt/format.h>

#include "benchmarks.h"
#include "measure.h"
#include "program.h"
#include "support/test_http.h"
#include "windowed_game.h"

namespace keeneye::bench {
namespace {

constexpr int kFirstLevel = 2;
constexpr int kMatches = 100;
/// Matches differ, so peaks are taken over a few: these hold every mode.
constexpr int kMatchesInAPeak = 5;
constexpr Seconds kLookAtResult = 2s;

double BareWindowMemory() {
    constexpr std::size_t kFrames = 60;
    const Program bare{"bare_window"};
    bare.WaitForFrame(kFrames);
    return PeakMemory(bare.Id());
}

/// The peak of the whole process, with the local server in it, from the tap on play to the result.
double Play(WindowedGame& game, int matches) {
    double peak = 0;
    for (int match = 0; match < matches; ++match) {
        EnterMatch(game);
        ResetPeakMemory();
        game.player.WinMatch();
        game.WaitFor("GameResult");
        game.Advance(kLookAtResult);
        peak = std::max(peak, PeakMemory());
        ReturnHome(game);
        // What the test platform records is not the game's.
        game.platform.http.ClearRequests();
        if (game.platform.console.Errors().empty()) game.platform.console.Clear();
    }
    return peak;
}

}  // namespace

void Memory() {
    const double bare = BareWindowMemory();
    WindowedGame game{WinnerAtLevel(kFirstLevel), WindowedGame::Pace::Rushed};
    const double early = Play(game, kMatchesInAPeak);
    Play(game, kMatches - kMatchesInAPeak);
    const double late = Play(game, kMatchesInAPeak);
    PrintRow("peak memory in a match at 1280 x 720",
             "at most 90 MiB above a bare SDL window, and within 5 % after 100 matches",
             fmt::format("{:.0f} MiB above ({:.0f} against {:.0f} MiB); {:+.1f} % after {} matches", early - bare,
                         early, bare, 100 * (late / early - 1), kMatches));
}

}  // namespace keeneye::bench
