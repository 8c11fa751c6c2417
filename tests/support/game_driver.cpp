/*
 * Turns a GameSetup into a running local server and plays the game against it. The Backend is made
 * once per driver, while the Game is created and destroyed around it, so the account outlasts
 * Quit, Kill and Restart. Launch has to come before anything that waits for the game.
 */
#include "support/game_driver.h"

#include "backend/local_server.h"
#include "game/server/server_manager.h"
#include "support/temporary_folder.h"
#include "support/test_storage.h"

namespace keeneye {

GameSetup GameSetup::With(PlayerEdit edit) const {
    GameSetup setup = *this;
    // Edits pile up and run in the order they were added, so a later one has the last word.
    setup.playerEdits.push_back(std::move(edit));
    return setup;
}

GameSetup GameSetup::WithRules(std::string patch) const {
    // Replaces an earlier patch instead of merging with it, and keeps the player edits.
    return {playerEdits, std::move(patch), launches};
}

GameSetup GameSetup::NotLaunched() const {
    return {playerEdits, rulesPatch, false};
}

GameSetup NewPlayer() {
    return {};
}

GameSetup PlayerAtLevel(int level) {
    return NewPlayer().With([level](backend::Player& player) {
        player.level = level;
        player.tutorial_steps = {100, 105, 115, 180};
    });
}

struct GameDriver::Backend {
    Backend(const GameSetup& setup, platform::TestPlatform& platform)
        : server(
              {.content_dir = ContentFolder(),
               .data_dir = scratch.path,
               .now =
                   [&platform] { return static_cast<std::int64_t>(platform.clock.UtcNow().time_since_epoch() / 1s); },
               .seed = 1,
               .log =
                   [&platform](const std::string& line) { platform.console.Write(platform::Severity::Warning, line); },
               .sync_to_disk = false,
               .rules_patch = setup.rulesPatch,
               .on_new_player =
                   [edits = setup.playerEdits](backend::Player& player) {
                       for (const PlayerEdit& edit : edits) edit(player);
                   },
               .names_local_faults = true}) {}

    // Declared before the server, so the folder exists when the server is built and outlives it.
    TemporaryFolder scratch;
    backend::LocalServer server;
    /// A restarted game draws other numbers, as a real one does; above all, other match ids.
    std::uint64_t launches = 0;
};

GameDriver::GameDriver(const GameSetup& setup) : _backend(std::make_unique<Backend>(setup, platform)) {
    // Set before the early return, so a test that launches by itself has the address too and can
    // still change it.
    settings.configUrl = _backend->server.Url();
    if (!setup.launches) return;
    Launch();
    FinishLoading();
}

// Defaulted here because Backend is complete only in this file. The game is destroyed before the
// server, being declared after it.
GameDriver::~GameDriver() = default;

void GameDriver::Launch(const platform::Platform& on) {
    // The first launch passes 1 and a restart 2.
    _game.emplace(on, platform.services, settings, GameOptions{ContentFolder(), ++_backend->launches});
}

void GameDriver::FinishLoading() {
    WaitUntil(Entry::IsGameLoaded, 30s, "the end of loading");
}

void GameDriver::Quit() {
    Engine::Current().Quit();
    // Lets the game act on the request before it is destroyed; Kill leaves this step out.
    _game->Run();
    _game.reset();
}

void GameDriver::Kill() {
    platform::TestStorage& storage = *platform.storage;
    // Copied before the game is destroyed and put back after, which undoes whatever its
    // destructors write to these two.
    const platform::TestPreferences preferences = storage.preferences.AsSaved();
    const std::optional<std::string> keptReports = storage.keptReports.contents;
    _game.reset();
    storage.preferences = preferences;
    storage.keptReports.contents = keptReports;
}

void GameDriver::Restart() {
    Quit();
    Launch();
    FinishLoading();
}

void GameDriver::EditPlayer(const PlayerEdit& edit) {
    _backend->server.EditPlayer(edit);
    // The callback shares ownership of the flag, so an answer that comes after the wait has failed
    // still has somewhere to write.
    const auto fetched = std::make_shared<bool>(false);
    Entry::Server().GetProfile([fetched] { *fetched = true; });
    WaitUntil([&] { return *fetched; }, 30s, "the edited profile");
}

backend::Player GameDriver::StoredPlayer() {
    backend::Player stored;
    // Reads by way of an edit that changes nothing and only copies the player out.
    _backend->server.EditPlayer([&](const backend::Player& player) { stored = player; });
    return stored;
}

void GameDriver::WaitForServer() {
    WaitUntil([] { return !Entry::Server().HasWaitingReports(); }, 120s, "the server's answers");
}

}  // namespace keeneye
