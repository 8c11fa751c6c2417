#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/player.h"
#include "game/frame/entry.h"
#include "game/frame/game.h"
#include "platform/settings.h"
#include "support/scene_driver.h"

namespace keeneye {

using PlayerEdit = std::function<void(backend::Player&)>;

/// The account and the rules that a test begins with.
///
///     GameDriver game{PlayerAtLevel(3).With([](auto& player) { player.coins = 0; })};
struct GameSetup {
    std::vector<PlayerEdit> playerEdits;
    std::string rulesPatch;
    bool launches = true;

    GameSetup With(PlayerEdit edit) const;
    /// A JSON merge patch over content/rules, keyed by file: `{"balance": {"ad_places": [4]}}`.
    GameSetup WithRules(std::string patch) const;
    /// Leaves `Launch` to the test, which can prepare the platform first and then watch start-up.
    GameSetup NotLaunched() const;
};

/// Somebody's very first start, with every tutorial ahead.
GameSetup NewPlayer();
/// A player who is through the tutorials.
GameSetup PlayerAtLevel(int level);

/// The real game against the real local server, on the test platform, with a virtual clock and fixed seeds.
/// It begins at the end of loading.
class GameDriver : public SceneDriver {
public:
    explicit GameDriver(const GameSetup& setup = PlayerAtLevel(2));
    ~GameDriver();

    platform::Settings settings;

    /// Starts the game, which is then on its splash screen.
    void Launch() { Launch(platform.platform); }
    /// The same on a platform with some parts exchanged, which have to last until `Quit`.
    void Launch(const platform::Platform& on);
    void FinishLoading();
    /// Closes the window as a player does.
    void Quit();
    /// Ends the game as a kill does: what it has not put on the disk is lost, and it sends nothing more.
    void Kill();
    /// Quits, and plays a new game on the same machine and account to the end of loading.
    void Restart();

    /// Changes the account on the server, and lets the game fetch the new profile.
    void EditPlayer(const PlayerEdit& edit);
    /// The account as the server has stored it.
    backend::Player StoredPlayer();
    /// Steps until every report has been answered or given up.
    void WaitForServer();

private:
    struct Backend;

    std::unique_ptr<Backend> _backend;
    std::optional<Game> _game;
};

}  // namespace keeneye
