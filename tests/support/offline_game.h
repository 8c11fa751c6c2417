#pragma once

#include <memory>
#include <optional>

#include "engine/assets/pack.h"
#include "game/frame/entry.h"
#include "game/frame/game.h"
#include "platform/settings.h"
#include "support/scene_driver.h"

namespace keeneye {

/// The game with resources of a test's own, held at the very start of loading by servers that never answer.
/// Its sound files are not real ones: each holds its length in seconds, such as "1.5".
class OfflineGame : public SceneDriver {
public:
    OfflineGame();
    ~OfflineGame();

    /// Starts the game, or starts it again on the same machine. The files go on top of the built-in resources, and
    /// the lists of `database` are appended to those of the built-in database.
    void Start(Pack::Files files = {}, std::string_view database = "{}");

private:
    std::unique_ptr<platform::Audio> _audio;
    platform::Settings _settings;
    std::optional<Game> _game;
};

}  // namespace keeneye
