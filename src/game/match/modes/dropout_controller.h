#pragma once

#include "game/match/modes/abstract_game_controller.h"

namespace keeneye {

/// A match of three, of whom the weakest leaves after every round.
class DropoutController final : public AbstractGameController {
public:
    DropoutController(LevelPtr level, bool isTest);

private:
    void TakeOpponents(std::vector<UserData> opponents) override;
    Routine PlayGameStartAnimation() override;
    Routine PlayStartRoundAnimation(Ref<IRoundData> round) override;
};

}  // namespace keeneye
