#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace keeneye {

namespace platform {
struct Services;
struct Settings;
}  // namespace platform

struct GameOptions {
    /// Holds the built-in resources.
    std::string contentFolder;
    std::uint64_t seed = 0;
};

/// The whole game: an engine with the root object in its scene. Start-up begins as it is made.
class Game {
public:
    /// Throws when the built-in resources can't be read.
    Game(const platform::Platform& platform, const platform::Services& services, const platform::Settings& settings,
         const GameOptions& options);

    /// Plays until the player closes the window.
    void Run();

private:
    Engine _engine;
};

}  // namespace keeneye
