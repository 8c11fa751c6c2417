#include "game/match_ui/popups/championship/ui_championship_animation.h"

#include "game/match_ui/popups/stagecraft.h"

namespace keeneye {
namespace {

constexpr float kRolledWidth = 424, kWidestWidth = 1852.4f, kOpenWidth = 1684;
constexpr float kOpenBackSpeed = 60;  // Units a frame.
constexpr Seconds kBackDropDuration = 0.6s, kDecorationsDropDuration = 0.3s;
constexpr Seconds kCupFade = 1.2s, kCupLanding = 1s;
constexpr float kCupStartScale = 3;
constexpr float kBoardY = -52;
/// How far the board hangs into view from the top as it comes in. It swings back by a tenth of its way first, and
/// shows beneath the banner all the same, so that the bracket's first frame shows it coming.
constexpr float kBoardHangs = 500;

}  // namespace

void UIChampionshipAnimation::Build() {
    stagecraft::Arena(Root(), "back");
    constexpr kit::Palette kBoard{Color::Hex(0x5B3FC4), Color::Hex(0x3A2394), Color::Hex(0x24146A), kWhite, false};
    _backLayout = kit::Panel(Root(), "board", kBoard, At(0, kBoardY), {kRolledWidth, 896}).Root();
    _backLayout->AddComponent<Shape>(kit::kGold, 46.f, 6.f);

    _decorations = Root().AddChild("decorations");
    kit::Rays(*_decorations, At(kCupX, 190), 430);
    kit::Icon(*_decorations, "bunting", At(410, 352), 760);
    _cup = kit::Icon(Root(), "trophy", At(kCupX, 180), 240).Root();
    _winnerCaption = kit::Text(Root(), "winner_caption", At(kCupX, 26), {340, 60}, kit::Light(46).Colored(kit::kGold),
                               "champion_label")
                         .Root();
    // The bracket lies on the board from the start, and shows as far as the board has unrolled.
    Node& window = _backLayout->AddChild("window", Stretch());
    window.Clips = true;
    _inner = window.AddChild("bracket");
    stagecraft::Banner(Root(), "championship_label", kit::Yellow);
}

Routine UIChampionshipAnimation::StartPlayback() {
    const float screenHeight = Root().LocalRect().Size().y;
    const float boardBottom = kBoardY - _backLayout->Size.y / 2;
    _backLayout->Position.y += screenHeight / 2 - kBoardHangs - boardBottom;
    _decorations->Position.y += screenHeight;
    _cup->Alpha = _winnerCaption->Alpha = 0;
    _cup->Scale = Vec2(kCupStartScale);

    co_await tween::MoveY(*_backLayout, kBoardY, kBackDropDuration).SetEase(Ease::InOutBack);
    co_await Unroll();
    co_await tween::MoveY(*_decorations, 0, kDecorationsDropDuration);
    tween::Fade(*_cup, 1, kCupFade);
    tween::Fade(*_winnerCaption, 1, kCupFade);
    co_await tween::Scale(*_cup, 1, kCupLanding);
}

Routine UIChampionshipAnimation::Unroll() {
    float& width = _backLayout->Size.x;
    for (; width < kWidestWidth; width += kOpenBackSpeed) co_await NextFrame();
    for (; width > kOpenWidth; width -= kOpenBackSpeed) co_await NextFrame();
}

}  // namespace keeneye
