#include "game/ui/ui_progress_bar.h"

#include "engine/widgets/shape.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

constexpr Seconds kGlideTime{0.5};

}  // namespace

UIProgressBar::UIProgressBar(Shape& progressImage, LocalizedText& progressText, ProgressBarType type)
    : _progressImage(progressImage), _progressText(progressText), _progressBarType(type) {
    progressImage.FillAmount = 0;
}

void UIProgressBar::SetProgress(float value) {
    // A caller that repeats its value every frame must not hold the glide at its start.
    if (std::exchange(_lastProgress, value) == value) return;
    if (_progressBarType == ProgressBarType::SCALE_IMAGE) {
        _progressImage->FillAmount = value;
        return;
    }
    _glide.Kill();
    _glide = tween::Field(*_progressImage, _progressImage->FillAmount, value, kGlideTime);
}

void UIProgressBar::SetText(std::string_view value) {
    _progressText->SetText(value);
}

}  // namespace keeneye
