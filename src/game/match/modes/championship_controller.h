#pragma once

#include "game/match/modes/abstract_game_controller.h"

namespace keeneye {

/// A knock-out bracket. The match has a single bot, which takes the profile of each round's opponent.
class ChampionshipController final : public AbstractGameController {
public:
    ChampionshipController(LevelPtr level, bool isTest);

    /// The bracket round being played, from 1. After a won final it is the champion's.
    int CurrentRound = 1;

private:
    void TakeOpponents(std::vector<UserData> opponents) override;
    Routine PlayGameStartAnimation() override;
    void InitializeGameUsers(ILevelData& /*match*/) override {}
    Routine PlayStartRoundAnimation(Ref<IRoundData> round) override;
    void SetOpponentsRoundData(ILevelData& match) override;
    Routine PlayEndRoundAnimation(Ref<IRoundData> round) override;
    Routine PlayGameCompleteAnimation(Ref<ILevelData> match) override;
    RoundResultPopupData DescribeRound(const IRoundData& /*round*/) const override { return {.Title = _style.Title}; }
};

}  // namespace keeneye
