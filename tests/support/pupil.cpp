/*
 * Plays the tutorial by polling: ReachNextStage repeats Act until the step it began with is gone
 * and another is shown, and Reach repeats that until the wanted stage comes up. Each Act does at
 * most one thing, chosen by a fixed priority, and then lets a little time pass.
 */
#include "support/pupil.h"

#include <stdexcept>

#include "game/tutorial/tutorial_manager.h"

namespace keeneye {

using enum TutorialStageType;

TutorialStageType Pupil::ReachNextStage() {
    const Ref<Node> left = _game.Find("Tutorial/step");
    // The two minutes are counted afresh for each stage.
    const Seconds deadline = Time::Now() + 2min;
    while (!Entry::Tutorial().IsTutorialFullComplete()) {
        if (Time::Now() > deadline) throw std::runtime_error("The tutorial has come to a dead end");
        if (_game.Shows("Tutorial/step") && !left.IsAlive()) return Entry::Tutorial().CurrentStage()->Id;
        Act();
    }
    return None;
}

void Pupil::Reach(TutorialStageType stage) {
    // The stage is compared after a move to a new one, so asking for the stage already up plays
    // past it. Reach(None) ends normally, because the comparison comes before the throw.
    for (TutorialStageType next; (next = ReachNextStage()) != stage;) {
        if (next == None) throw std::runtime_error("The tutorial has passed that stage by");
    }
}

void Pupil::Act() {
    if (_game.CanTap("Inform/confirm")) {
        _game.Tap("Inform/confirm");
    } else if (const Node* hand = _game.Find("tutorial_hand")) {
        _game.TapAt(hand->WorldPosition());
    } else if (_game.Shows("Tutorial/step/next")) {
        _game.TapAt({0, 0});
    } else if (_game.CanTap("GameResult/retry")) {
        _game.Tap("GameResult/retry");
    } else if (Entry::Tutorial().CurrentStageType() == FirstMatch_0_1_1 && _game.CanTap("Main/play")) {
        _game.Tap("Main/play");  // Again, since the match did not start.
    } else if (_player.CanPlay() && Entry::Tutorial().CurrentStageType() != FirstMatch_0_1_1) {
        _player.FindNext();
    }
    // Time passes even when there was nothing to do; otherwise the deadline in ReachNextStage
    // would never come.
    _game.Advance(0.1s);
}

}  // namespace keeneye
