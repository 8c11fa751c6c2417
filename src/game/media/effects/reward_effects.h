#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Rewards that pop up and fly to where they are counted. All positions are in world space.

namespace keeneye {

class Image;
class LocalizedText;
class Shape;

/// Asked for where a target is right now.
using PositionSource = std::function<Vec2()>;

/// The component of "coin_effect". It is unseen until it appears.
class UICoinEffect final : public Component {
public:
    void PlayAppear(Action onComplete = nullptr);
    /// Ends whatever the coin was doing, without its callback.
    void PlayMove(Vec2 to, Action onComplete = nullptr);

protected:
    void Build() override;

private:
    Tween _sequence;
};

/// The component of "star_effect". It is unseen until it appears.
class UIStarEffect final : public Component {
public:
    void PlayAppear(Action onComplete = nullptr);
    void PlayMove(Vec2 to, Action onComplete = nullptr);

protected:
    void Build() override;
};

/// The component of "medal_effect": "+N" appears, and then its medal swings over to a score.
class UIMedalEffect final : public Component {
public:
    static constexpr Seconds ANIMATION_TIME{1};

    void Play(int scoreToAdd, PositionSource endPosition, Action onCompleteMove);

protected:
    void Build() override;

private:
    Routine Animate(PositionSource endPosition, Action onCompleteMove);
    Tween MoveTo(PositionSource endPosition);

    Ref<Image> _icon;
    Ref<LocalizedText> _text;
    Ref<Shape> _bg;
};

}  // namespace keeneye
