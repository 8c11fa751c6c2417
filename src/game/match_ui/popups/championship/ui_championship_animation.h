#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

/// The board that the bracket stands on, and its entrance: it drops in and unrolls, and then the cup lands on it.
class UIChampionshipAnimation final : public Component {
public:
    /// Where the cup stands: above the champion's place.
    static constexpr float kCupX = 618;

    /// The parent for the bracket, which comes in on the board.
    Node& Inner() const { return *_inner; }
    Routine StartPlayback();

protected:
    void Build() override;

private:
    Routine Unroll();

    Ref<Node> _backLayout, _inner, _decorations, _cup, _winnerCaption;
};

}  // namespace keeneye
