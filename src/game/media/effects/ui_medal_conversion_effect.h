#pragma once

#include "game/media/effects/reward_effects.h"

namespace keeneye {

/// The component of "medal_conversion_effect": after a finished picture a panel slides in, counts the time that was
/// left into medals, and sends a medal to the player's score.
class UIMedalConversionEffect final : public Component {
public:
    /// `onTick` gets the medals counted so far.
    void Play(int convertAmount, Seconds timeLeft, std::function<void(float)> onTick, PositionSource endPosition,
              Action onCompleteMove, Action onAnimationComplete);

protected:
    void Build() override;

private:
    struct Request;

    Routine Animate(Request request);
    Routine Convert(int convertAmount, Seconds timeLeft, std::function<void(float)> onTick);
    Routine FlyMedal(PositionSource endPosition);

    Ref<LocalizedText> _timeLeft, _medalsText;
    Ref<Node> _bg, _medalHolder, _medalObject;
};

}  // namespace keeneye
