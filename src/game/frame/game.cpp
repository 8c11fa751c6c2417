#include "game/frame/game.h"

#include "engine/scene/node.h"
#include "game/frame/entry.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

/// How long a closing game waits for its reports to reach the server.
constexpr Seconds kLastReportsWait = 3s;

}  // namespace

Game::Game(const platform::Platform& platform, const platform::Services& services, const platform::Settings& settings,
           const GameOptions& options)
    : _engine(platform, options.seed) {
    // The splash screen begins with its backdrop alone, so the window shows that at once while the rest is made.
    Node& backdrop = kit::Backdrop(_engine.Root()).Root();
    _engine.Step();
    _engine.Draw();
    backdrop.Destroy();
    _engine.Root().Add<Entry>("Entry", Stretch(), {}, services, settings, options.contentFolder);
}

void Game::Run() {
    _engine.RunWhile([this] { return !_engine.IsQuitting(); });
    const Seconds deadline = Time::Real() + kLastReportsWait;
    // What is kept goes at the next start if it does not go now.
    Entry::Server().SendKeptReportsBeforeQuitting();
    _engine.RunWhile([deadline] { return Entry::Server().HasWaitingReports() && Time::Real() < deadline; });
}

}  // namespace keeneye
