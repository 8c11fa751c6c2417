#pragma once

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace keeneye {

class Label;
class LocalizedText;

/// One score in a column of the standings.
class UIResultScoreElement final : public Component {
public:
    /// How long the standings take to fade something in.
    static constexpr Seconds ANIMATION_TIME = 0.15s;

    /// Shows the cell, with a sound.
    void Initialize(int value, Color color);
    void SetScore(int value);
    Label& Text() const;

protected:
    void Build() override;

private:
    Ref<LocalizedText> _scoreLabel;
};

}  // namespace keeneye
