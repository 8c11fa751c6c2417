/*
 * Builds a match from its static data and owns its rounds and participants. The constructor makes
 * the rounds, publishes the first, has the view created and only then makes the users, whose rows
 * and sessions need that view. Results and disposal later go through each user's session.
 */
#include "game/match/state/level_data.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/match/match_views.h"
#include "game/match/players.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"

namespace keeneye {

LevelData::LevelData(LevelPtr data, AbstractGameController& controller,
                     const std::function<IGameView&(LevelData&)>& createAndSetView)
    : _data(std::move(data)), _controller(controller) {
    CreateRounds();
    // This is the round with the lowest `Order`, whatever the listing. Without rounds `at` throws
    // here, before the maximum below is dereferenced.
    Entry::DynamicData().RoundData = *_rounds.at(0);
    _view = createAndSetView(*this);
    // Rounds with 1, 3 and 2 opponents give three bots, enough for the largest.
    CreateUsers(std::ranges::max_element(_data->Rounds, {}, &RoundStaticData::OpponentsCount)->OpponentsCount);
}

LevelData::~LevelData() = default;

bool LevelData::WithTimer() const {
    return !Entry::Content().Balance.TimesByDifficulty.empty();
}

bool LevelData::WithScores() const {
    return !Entry::Content().Balance.ScoresByDifficulty.empty();
}

int LevelData::MatchScoreMultiplyer() const {
    return _data->IsRare ? Entry::Content().Balance.RareMatchMultiplier : 1;
}

void LevelData::Dispose() {
    _completed = true;
    for (GameUser* user : _users) {
        user->Session().Stop();
        user->Session().RemoveAllObservers();
    }
}

void LevelData::NotifyResults(int winnerID) {
    // Stored before the sessions are told, so the winner is already set when their listeners hear
    // of the end.
    _winnerId = winnerID;
    Entry::Game().CompleteGame();
    for (GameUser* user : _users) user->Session().NotifyGameCompleted(user->ID == winnerID);
}

void LevelData::NotifyPictureGinished() {
    // Uses an id as a position, which relies on `CreateUsers` adding the player first and then the
    // bots by rising id.
    _users.at(kFirstBotId)->Session().NotifyPictureFinished();
}

void LevelData::CreateRounds() {
    std::map<int, const RoundStaticData*> byOrder;
    // The map sorts the rounds: orders 3, 1, 2 become 1, 2, 3, and only 3 is flagged as last. Of
    // two rounds with the same order, the later listed one is kept.
    for (const RoundStaticData& round : _data->Rounds) byOrder[round.Order] = &round;

    for (const auto& [order, round] : byOrder) {
        _rounds.push_back(std::make_unique<RoundData>(*this, *round, order == byOrder.rbegin()->first));
        _roundsByOrder[order] = _rounds.back().get();
    }
}

void LevelData::CreateUsers(int botsAmount) {
    const auto create = [&](int id) -> GameUser& {
        return *_users.emplace_back(_ownedUsers.emplace_back(std::make_unique<GameUser>(id, *_view)).get());
    };
    create(kPlayerId).SetUserData(PlayerProfile());
    for (int id = kFirstBotId; id <= botsAmount; ++id) create(id);
}

const ILevelDataReadonly& PublishedLevel() {
    return *Entry::DynamicData().LevelData;
}

}  // namespace keeneye
