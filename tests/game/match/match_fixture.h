#pragma once

#include "engine/core/json_fwd.h"
#include "game/data/content.h"
#include "game/match/fake_match_views.h"
#include "game/match/gameplay_manager.h"
#include "game/match/sessions/fake_user_session.h"
#include "game/match/state/level_state.h"
#include "support/game_driver.h"

namespace keeneye {

/// The loaded game with fake match screens, and a server that accepts everything and changes nothing.
///
/// Pictures are easy, have 60 seconds and five differences: hard, easy, medium, hard, medium. Bots find nothing
/// until a test tells them to or sets `BotDifficultyTime`.
class MatchFixture : public GameDriver, public testing::Test {
protected:
    MatchFixture();

    /// Makes it the profile's only level.
    LevelStaticData& SetLevel(LevelType type, const std::vector<int>& picturesPerRound, int id = 5);
    /// The server's rivals are then called "Rival1", "Rival2" and so on.
    void SetRivals(int count);
    /// Starts an ordinary match on the level, and plays to the start of its first round.
    void Start(LevelType type, const std::vector<int>& picturesPerRound, int id = 5);
    void WaitForRound(int order);
    void WaitForHome();

    /// Each finished picture takes the player a moment.
    void PlayerFinds(int count);
    void PlayerMisses(int count);
    void BotFinds(int id, int count);

    /// The bodies of the requests sent to an endpoint, once the queue has had time to empty.
    std::vector<Json> Sent(const std::string& endpoint);

    FakePopup& Popup(std::string_view name) const { return Get<FakePopup>(name); }
    FakeGameWindow& Window() const { return Get<FakeGameWindow>("Match"); }
    static BalanceData& Balance() { return Entry::Content().Balance; }
    static ProfileData& Profile() { return Entry::Content().Profile; }
    static ILevelDataReadonly& Match() { return *Entry::Game().LevelData(); }
    static IRoundDataReadonly& Round() { return *Entry::Game().RoundData(); }
    static GameUser& User(int id) { return *Match().Users().at(id); }
    static FakeUserSession& Bot(int id) { return dynamic_cast<FakeUserSession&>(User(id).Session()); }
    static FakeHolder& Picture() { return *Round().View().As<FakeHolder>(); }
    static std::vector<int> Ids(const std::vector<GameUser*>& users);

    LevelPtr level;
};

}  // namespace keeneye
