#pragma once

#include <deque>
#include <fstream>
#include <set>

#include "platform/http.h"
#include "support/game_driver.h"
#include "support/monkey.h"

namespace keeneye {

/// Lets a monkey loose on the game, upsets the machine around it, and keeps checking that all is well.
class Soak {
public:
    /// The seed decides the account that play begins with, and all that happens.
    explicit Soak(int seed);

    /// Plays for that much game time. The first fault fails the test, with the last actions and a screenshot.
    void Run(Seconds span);

    int MatchesPlayed() const { return _matches; }

private:
    /// How much the scene holds while the main screen is at rest.
    struct Census {
        std::size_t nodes, routines, tweens;
    };

    void PlayBout();
    void UpsetTheMachine();
    void Step(Seconds frame);
    void Note(const std::string& action);
    void CheckAnswer(const platform::HttpRequest& request, const std::string& body);

    void ComeHome();
    bool IsAtHome();
    void CheckConsole();
    void CheckBalance();
    void CheckGrowth();

    const int _seed;
    GameDriver _game;
    RandomStream _random;
    Monkey _monkey;

    Seconds _played{0};
    int _actions = 0, _matches = 0;
    /// How long the server takes over its answers.
    Seconds _lag{0}, _sinceAnswers{0};
    std::vector<Census> _censuses;
    std::set<std::string> _windowsSeen;
    std::deque<std::string> _lastActions;
    /// Holds every action, also after a crash.
    std::ofstream _diary;
};

}  // namespace keeneye
