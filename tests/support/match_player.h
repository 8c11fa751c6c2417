#pragma once

#include <vector>

#include "support/game_driver.h"

namespace keeneye {

class UIDifference;

/// Bots that take minutes over a difference, so that a test decides who wins.
inline constexpr const char* kSlowBots = R"({"balance": {"bot_difficulty_time": [900, 999, 900, 999, 900, 999]}})";
/// Bots that finish a picture within seconds.
inline constexpr const char* kFastBots = R"({"balance": {"bot_difficulty_time": [1, 2, 1, 2, 1, 2]}})";

/// Plays matches on the real match screen, by taps alone.
///
///     GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots)};
///     MatchPlayer player{game};
///     player.StartMatch();
///     player.FinishRound();
class MatchPlayer {
public:
    enum class Copy { Left, Right };

    /// Every find takes `searchTime`.
    explicit MatchPlayer(SceneDriver& game, Seconds searchTime = 0s) : _game(game), _searchTime(searchTime) {}

    /// Taps the main screen's play button, and sits through the intro until the pictures can be tapped.
    void StartMatch();
    /// True when a picture with differences left is in view and nothing covers it.
    bool CanPlay() const;
    void WaitForPictures(Seconds budget = 60s);

    /// The differences of the current picture that are not found yet, by id.
    std::vector<UIDifference*> OpenDifferences(Copy copy = Copy::Left) const;

    // Each of these waits for the pictures first.

    /// Answers the difference's id.
    int FindNext(Copy copy = Copy::Left);
    void Find(int count);
    void Miss(int times = 1);
    /// Finds all that is left, and waits until the match has noticed.
    void FinishPicture();
    /// Finishes the round's remaining pictures. What follows the last one is for the test to wait for.
    void FinishRound();
    /// Finishes every round, as far as the end of the match.
    void WinMatch();
    /// Misses until the fine is asked for.
    void EarnFine();

    /// Finds nothing and declines every offer to play on, as far as the result.
    void LetRivalsWin();
    /// Gives the match up through its menu.
    void Leave();

private:
    Node* CurrentCopy(Copy copy) const;
    Vec2 PlainSpot() const;

    SceneDriver& _game;
    Seconds _searchTime;
};

}  // namespace keeneye
