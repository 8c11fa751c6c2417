#include "game/frame/game.h"

#include "engine/scene/node.h"
#include "game/frame/entry.h"

namespace keeneye {

Game::Game(const platform::Platform& platform, const platform::Services& services, const platform::Settings& settings,
           const GameOptions& options)
    : _engine(platform, options.seed) {
    _engine.Root().Add<Entry>("Entry", Stretch(), {}, services, settings, options.contentFolder);
}

void Game::Run() {
    _engine.RunWhile([this] { return !_engine.IsQuitting(); });
    // JOIN(server): give the reports that are still waiting up to 3 s to go out.
}

}  // namespace keeneye
