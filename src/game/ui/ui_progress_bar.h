#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

class LocalizedText;
class Shape;

enum class ProgressBarType {
    FILL_IMAGE = 0,   ///< Glides to each new value.
    SCALE_IMAGE = 1,  ///< Jumps to it.
};

/// A bar that fills from the left, with a text on it.
class UIProgressBar final : public Component {
public:
    UIProgressBar(Shape& progressImage, LocalizedText& progressText, ProgressBarType type);

    /// From 0 to 1.
    void SetProgress(float value);
    /// The value last set, which the bar may still be gliding to.
    float Progress() const { return _lastProgress; }
    void SetText(std::string_view value);

private:
    Ref<Shape> _progressImage;
    Ref<LocalizedText> _progressText;
    ProgressBarType _progressBarType;
    float _lastProgress = 0;
    Tween _glide;
};

}  // namespace keeneye
