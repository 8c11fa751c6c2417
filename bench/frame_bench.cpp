// What frames cost: a busy one, the slowest of a match, and those that are not drawn.

#include <algorithm>

#include <fmt/format.h>

#include "benchmarks.h"
#include "game/match_ui/screen/picture/ui_difference.h"
#include "measure.h"
#include "windowed_game.h"

namespace keeneye::bench {
namespace {

constexpr int kDuel = 2, kDropout = 3, kChampionship = 5;
constexpr Seconds kHintTrailGrown = 4s;
constexpr Seconds kMissEffect = 0.5s;

void BuyHint(WindowedGame& game) {
    game.player.WaitForPictures();
    game.Tap("Game/hint");
    game.Advance(kHintTrailGrown);
}

/// Leaves the marker circling. False when only the marked difference is left.
bool FindUnmarked(WindowedGame& game) {
    const std::vector<UIDifference*> open = game.player.OpenDifferences();
    const auto unmarked = std::ranges::find(open, false, &UIDifference::WasfoundedAsHint);
    if (unmarked != open.end()) game.Tap((*unmarked)->Root());
    return unmarked != open.end();
}

}  // namespace

// Three score rows, framed finds, a hint marker with its trail in both copies, and the effect of a miss.
void BusyFrame() {
    WindowedGame game{WinnerAtLevel(kDropout), WindowedGame::Pace::RealTime};
    game.player.StartMatch();
    game.At("Game/row_2");

    std::vector<double> whole, bare, ownWork, allocations;
    std::size_t triangles = 0, batches = 0;
    const auto record = [&](const FrameCost& cost) {
        whole.push_back(cost.Whole());
        bare.push_back(game.ReplayLastFrame());
        ownWork.push_back(cost.ownWork);
        allocations.push_back(static_cast<double>(cost.allocations));
        triangles = std::max(triangles, game.LastFrame().indices.size() / 3);
        batches = std::max(batches, game.LastFrame().batches.size());
    };
    BuyHint(game);
    while (FindUnmarked(game)) {
        // A third miss in a row would lock the pictures.
        for (int miss = 0; miss < 2; ++miss) {
            game.player.Miss();
            game.onFrame = record;
            game.Advance(kMissEffect);
            game.onFrame = nullptr;
        }
    }

    PrintRow("a busy match frame, against bare SDL replaying the same draw list", "at most 1.10 times",
             fmt::format("{:.2f} times ({:.2f} ms against {:.2f} ms; up to {} triangles in {} batches)",
                         Median(whole) / Median(bare), Median(whole), Median(bare), triangles, batches));
    PrintRow("the game's own work in that frame (update, layout, draw list)",
             "at most 0.25 ms, and no allocation in a steady frame",
             fmt::format("{:.2f} ms; {} of {} frames allocate nothing", Median(ownWork),
                         std::ranges::count(allocations, 0), allocations.size()));
}

// Each mode is the first match of its run, so every popup, glyph and picture is met for the first time.
void SlowestFrame() {
    std::vector<double> times;
    for (const int level : {kDuel, kDropout, kChampionship}) {
        WindowedGame game{WinnerAtLevel(level), WindowedGame::Pace::RealTime};
        game.Advance(1s);
        game.onFrame = [&](const FrameCost& cost) { times.push_back(cost.ownWork + cost.submitting); };
        game.player.StartMatch();
        BuyHint(game);
        game.player.Miss();
        game.player.WinMatch();
        game.WaitFor("GameResult");
        game.Advance(3s);
    }
    PrintRow("the slowest frame of a match, picture changes and popups included, presenting aside", "at most 8 ms",
             fmt::format("{:.1f} ms (of {} frames in the three modes; 99.9 % within {:.1f} ms)", Quantile(times, 1),
                         times.size(), Quantile(times, 0.999)));
}

void PlayWithoutDrawing() {
    constexpr int kMatches = 10;
    GameDriver game{WinnerAtLevel(kDuel)};
    const Seconds start = Time::Real();
    const Seconds took = 1ms * TimeOf([&] {
                             for (int match = 0; match < kMatches; ++match) {
                                 EnterMatch(game);
                                 MatchPlayer{game}.WinMatch();
                                 ReturnHome(game);
                             }
                         });
    PrintRow("play without drawing", "100 times real time or more",
             fmt::format("{:.0f} times", (Time::Real() - start) / took));
}

}  // namespace keeneye::bench
