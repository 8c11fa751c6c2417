#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/fake_window.h"

namespace keeneye {

class Node;

/// Plays the running game at random, through the window's input alone. The same seed plays the same way.
class Monkey {
public:
    struct Habitat {
        platform::FakeWindow& window;
        /// Plays one frame of that length.
        std::function<void(Seconds)> step;
        /// Hears of each action before it is taken.
        std::function<void(const std::string&)> note;
    };

    /// How often each control has been aimed at, by its path.
    using Tries = std::map<std::string, int>;

    Monkey(Habitat habitat, std::uint64_t seed) : _habitat(std::move(habitat)), _random(seed) {}

    /// One gesture, and a pause after it.
    void Act();
    /// Gives way to another temper: keener or lazier, quicker or slower.
    void ChangeMood();
    /// One move of a player who wants to see the match through and get to the main screen, and a pause after it.
    /// `tries` counts the taps on each control since that player set out.
    void HeadHome(Tries& tries);
    /// Lets time pass: a short span in fine frames, a long one in coarse ones.
    void Wait(Seconds span);

private:
    struct Mood {
        const char* name;
        float playing;  ///< The share of gestures that get on with the game.
        Seconds longestPause;
    };
    struct Aim {
        Vec2 spot;
        std::string path;
    };

    void PlayOn();
    void Fidget();
    void Tap(const Aim& aim);
    void Hammer(const Aim& aim);
    void Hold(const Aim& aim);
    void Drag(const Aim& aim);
    void TurnWheel(const Aim& aim);
    void PressKey();
    void Type();

    /// The first of the nodes that a press can reach.
    std::optional<Aim> FirstInReach(const std::vector<const Node*>& nodes);
    std::optional<Aim> LeastTried(const std::vector<const Node*>& nodes, Tries& tries, int wayOutBias);
    std::vector<const Node*> Shuffled(std::vector<const Node*> nodes);
    Aim AnyControl();
    Aim Anywhere();
    void Point(platform::PointerInput::Phase phase, Vec2 position);
    bool Chance(float share) { return _random.Value() < share; }
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[_random.Next() % std::size(list)];
    }

    Habitat _habitat;
    RandomStream _random;
    Mood _mood{"keen", 0.9f, 1s};
    Tries _tries;
    int _movesWithoutPictures = 0;
};

}  // namespace keeneye
