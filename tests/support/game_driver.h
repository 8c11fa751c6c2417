#pragma once

#include <optional>

#include "game/frame/entry.h"
#include "game/frame/game.h"
#include "platform/settings.h"
#include "support/scene_driver.h"

namespace keeneye {

/// The real game on the test platform, with a virtual clock and a fixed seed.
class GameDriver : public SceneDriver {
public:
    // JOIN(loader): start the local server, take the account's set-up, play to the end of loading, and restart.
    GameDriver() { _game.emplace(platform.platform, platform.services, settings, GameOptions{ContentFolder(), 1}); }

    platform::Settings settings;

private:
    std::optional<Game> _game;
};

}  // namespace keeneye
