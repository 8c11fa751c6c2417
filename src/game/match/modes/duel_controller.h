#pragma once

#include "game/match/modes/abstract_game_controller.h"

namespace keeneye {

/// A match against one opponent; on the first level, against none.
class DuelController final : public AbstractGameController {
public:
    DuelController(LevelPtr level, bool isTest);

private:
    void TakeOpponents(std::vector<UserData> opponents) override;
    Routine PlayGameStartAnimation() override;
    Routine PlayStartRoundAnimation(Ref<IRoundData> round) override;
    Routine PlayEndRoundAnimation(Ref<IRoundData> round) override;
};

}  // namespace keeneye
