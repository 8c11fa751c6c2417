/*
 * Shows the time left being turned into medals on a panel that slides in from below. Play sets the
 * starting texts and hands everything to Animate, which awaits the slide, the count in Convert, a
 * short cheer and the flight in FlyMedal one after another. The first callback comes when the
 * medal lands, the second when the panel is gone again.
 */
#include "game/media/effects/ui_medal_conversion_effect.h"

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

/// The panel waits this far below the lower edge of the screen, and slides to as far above it.
constexpr float kSlide = 230;
constexpr int kTicks = 10;
constexpr Seconds kConversionTime{1}, kPause{0.5};

}  // namespace

// Gathers the arguments of Play so that the routine owns them by value; it runs on long after Play
// has returned.
struct UIMedalConversionEffect::Request {
    int convertAmount;
    Seconds timeLeft;
    std::function<void(float)> onTick;
    PositionSource endPosition;
    Action onCompleteMove, onAnimationComplete;
};

void UIMedalConversionEffect::Build() {
    Root().SetPlace(Stretch());
    // Centred under the pictures, which stand to the right of the scoreboard.
    _bg = kit::Panel(Root(), "medal_conversion", kit::Cream, At(anchor::Bottom, 190, -kSlide), {780, 150}, 60).Root();
    kit::Icon(*_bg, "stopwatch", At(-300, 0), 96);
    _timeLeft = kit::Text(*_bg, "time_left", At(-140, 0), {200, 100}, kit::Ink(64));
    kit::Icon(*_bg, "icon_arrow", At(20, 0), 64).Tint = kit::Cream.Lip;
    _medalHolder = _bg->AddChild("medals", At(210, 0));
    _medalObject = kit::Icon(*_medalHolder, "medal_icon", At(-90, 0), 104).Root();
    _medalsText = kit::Text(*_medalHolder, "count", At(56, 0), {190, 100}, kit::Ink(72).Colored(kit::Green.Lip));
}

void UIMedalConversionEffect::Play(int convertAmount, Seconds timeLeft, std::function<void(float)> onTick,
                                   PositionSource endPosition, Action onCompleteMove, Action onAnimationComplete) {
    _timeLeft->SetText(Format("{0:mm\\:ss}", timeLeft));
    _medalsText->SetText("0");
    StartRoutine(Animate({convertAmount, timeLeft, std::move(onTick), std::move(endPosition), std::move(onCompleteMove),
                          std::move(onAnimationComplete)}));
}

Routine UIMedalConversionEffect::Animate(Request request) {
    // The whole run takes about 0.3 + 2 + 0.8 + 0.65 + 0.2 = 3.95 s. UIGameScreen keeps its check
    // mark up for 5 s on a timed level, so longer steps here have to be weighed against that.
    co_await tween::MoveY(*_bg, kSlide, 0.3s).SetEase(Ease::InOutBack);
    co_await Convert(request.convertAmount, request.timeLeft, request.onTick);

    const Tween cheer = tween::Sequence(*this).AppendInterval(0.2s);
    for (const float scale : {1.15f, 1.075f, 1.15f, 1.f}) cheer.Append(tween::Scale(*_medalHolder, scale, 0.1s));
    co_await cheer.AppendInterval(0.2s);

    co_await FlyMedal(request.endPosition);
    if (request.onCompleteMove) request.onCompleteMove();
    co_await tween::MoveY(*_bg, -kSlide, 0.2s);
    // Stays the last step, because the callback may remove this effect, as the one from
    // UIGameScreen does.
    if (request.onAnimationComplete) request.onAnimationComplete();
}

Routine UIMedalConversionEffect::Convert(int convertAmount, Seconds timeLeft, std::function<void(float)> onTick) {
    co_await Wait(kPause);
    for (int tick = 1; tick <= kTicks; ++tick) {
        // Multiplying before dividing makes the last tick give the exact amount. For 25 medals the
        // first tick is 2.5: the label shows 2, while onTick gets the fraction too.
        const double total = static_cast<double>(convertAmount) * tick / kTicks;
        _medalsText->SetText(std::to_string(static_cast<int>(total)));
        // Counts down as the medals count up: 40 s shows 36 s at the first tick and 0 at the
        // tenth.
        _timeLeft->SetText(Format("{0:mm\\:ss}", timeLeft * (kTicks - tick) / kTicks));
        if (onTick) onTick(static_cast<float>(total));
        co_await Wait(kConversionTime / kTicks);
    }
    co_await Wait(kPause);
}

Routine UIMedalConversionEffect::FlyMedal(PositionSource endPosition) {
    constexpr Seconds kSwell{0.15};
    co_await tween::Scale(*_medalObject, 1.05f, kSwell);
    // Not awaited, so the medal on the panel shrinks back while its copy already takes off.
    tween::Scale(*_medalObject, 1, kSwell);

    // The copy hangs on the root and not on the panel, whose own medal stays where it is.
    Node& medal = kit::Icon(Root(), "medal_icon", {}, _medalObject->Size.y);
    medal.Name = "medal_tmp";
    medal.SetWorldPosition(_medalObject->WorldPosition());
    tween::Resize(medal, medal.Size / 2.f, kSwell);
    Entry::Sound().PlaySound("medal");
    // The target is read once, at the start, so a score that moves within this half second is not
    // followed.
    co_await tween::MoveWorld(medal, endPosition(), 0.5s).SetEase(Ease::Linear);
    medal.Destroy();
}

}  // namespace keeneye
