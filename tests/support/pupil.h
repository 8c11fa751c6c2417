#pragma once

#include "game/tutorial/tutorial_database.h"
#include "support/match_player.h"

namespace keeneye {

/// Does what the tutorial says, and knows nothing else: taps where the hand points, and reads on where it can.
class Pupil {
public:
    /// A find that nobody points out takes `searchTime`.
    explicit Pupil(SceneDriver& game, Seconds searchTime = 0s) : _game(game), _player(game, searchTime) {}

    /// Plays until the next stage is up, and answers it; `None` once the tutorials are over.
    TutorialStageType ReachNextStage();
    void Reach(TutorialStageType stage);
    void Finish() { Reach(TutorialStageType::None); }

private:
    void Act();

    SceneDriver& _game;
    MatchPlayer _player;
};

}  // namespace keeneye
