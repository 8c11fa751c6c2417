/*
 * Holds the state of one match and answers most questions by delegation: the player's totals are
 * summed from the rounds on each call, so there is no second counter to keep in step. Rounds and
 * participants are each held twice, in an owning list and in a raw-pointer view that readers get.
 * The views have to change together with the owning lists, or they dangle. `RoundsToPlay` hands
 * the controller the rounds themselves.
 */
#pragma once

#include <functional>
#include <memory>

#include "game/match/state/level_state.h"
#include "game/match/state/round_data.h"

namespace keeneye {

/// The state of one match. It owns the rounds and the participants, and through those the sessions.
class LevelData final : public Object, public ILevelData {
public:
    /// Publishes the first round, has `createAndSetView` open the window, and then makes the participants.
    /// The level has at least one round.
    LevelData(LevelPtr data, AbstractGameController& controller,
              const std::function<IGameView&(LevelData&)>& createAndSetView);
    ~LevelData() override;

    const LevelStaticData& Data() const override { return *_data; }
    Ref<IGameView> View() const override { return _view; }
    GameUser& User() const override { return *_users.at(kPlayerId); }
    const std::vector<GameUser*>& Users() const override { return _users; }

    bool WithTimer() const override;
    bool WithScores() const override;
    bool Completed() const override { return _completed; }
    int WinnerID() const override { return _winnerId; }

    int HintsUsed() const override { return Sum(&RoundData::HintsUsedTotal); }
    int MissclicksCount() const override { return Sum(&RoundData::MissclicksCountTotal); }
    int CoinsForFines() const override { return Sum(&RoundData::CoinsForFinesTotal); }
    int CoinsForHints() const override { return Sum(&RoundData::CoinsForHintsTotal); }
    int DifferencesFound() const override { return Sum(&RoundData::DifferencesFoundTotal); }
    int PicturesFinished() const override { return Sum(&RoundData::PicturesFinished); }
    // Adds up bools, so a completed round counts as 1: with two of three rounds completed the sum
    // is 2.
    int RoundsFinished() const { return Sum(&RoundData::Completed); }

    int MatchScoreMultiplyer() const override;
    const std::map<int, IRoundDataReadonly*>& Rounds() const override { return _roundsByOrder; }
    /// The same rounds, for the controller that plays them.
    const std::vector<std::unique_ptr<RoundData>>& RoundsToPlay() const { return _rounds; }

    AbstractGameController& Controller() const override { return _controller; }
    void Dispose() override;
    void NotifyResults(int winnerID) override;
    void NotifyPictureGinished() override;

private:
    void CreateRounds();
    void CreateUsers(int botsAmount);

    template <class Count>
    int Sum(Count (RoundData::*count)() const) const {
        int sum = 0;
        for (const auto& round : _rounds) sum += (*round.*count)();
        return sum;
    }

    // Declared before the rounds and so destroyed after them, since each `RoundData` keeps a
    // reference to its static data.
    const LevelPtr _data;
    AbstractGameController& _controller;
    Ref<IGameView> _view;
    int _winnerId = 0;
    bool _completed = false;

    // Owns the rounds; `_roundsByOrder` only points at them.
    std::vector<std::unique_ptr<RoundData>> _rounds;
    std::map<int, IRoundDataReadonly*> _roundsByOrder;
    std::vector<std::unique_ptr<GameUser>> _ownedUsers;
    // Indexed by participant id, which is how `User` finds the player. Sorting this list in place
    // would break that lookup.
    std::vector<GameUser*> _users;
};

}  // namespace keeneye
