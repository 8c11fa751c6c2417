/*
 * Builds the placeholder card: a screen with a swaying clapper, the reward, a clock and a progress
 * bar, and a note below. The reward, countdown, bar and close button are kept in fields because
 * Play fills and binds them, so Build has to run before Play.
 */
#include "game/ads/placeholder_ads.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

void PlaceholderAdCard::Build() {
    Root().SortingOrder = sorting::kAds;
    Node& card = kit::Card(Root(), {1040, 780});
    kit::Ribbon(card, "ad_placeholder_title");
    _closeButton = kit::CloseButton(card);

    Node& screen =
        card.Add<Shape>("screen", At(0, 70), {920, 470}, RoundedStyle{32, kit::Night.Top, kit::Night.Bottom});
    kit::Rays(screen, At(0, 20), 420, kit::Violet.Top.WithAlpha(0.6f));
    Node& clapper = kit::Icon(screen, "clapper_large", At(0, 24), 240);
    // The sway starts at one end, so that the yoyo tween swings evenly between -6 and 6 degrees.
    clapper.Rotation = -6;
    tween::Rotate(clapper, 6, 0.9s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    _reward = kit::Counter(screen, "reward", "coin", At(anchor::TopLeft, 146, -66), 190);

    Node& clock = screen.Add<Shape>("clock", At(anchor::TopRight, -76, -72), Vec2(96), kit::kGold, kRound, 7.f);
    _countdown = kit::Text(clock, "countdown", Stretch(), {}, kit::Light(56));
    Node& track = screen.Add<Shape>("track", At(anchor::Bottom, 0, 44), {830, 20}, kWhite.WithAlpha(0.2f), kRound);
    // Stretched over the whole track; Play shows progress through its fill amount, not its size.
    _bar = track.Add<Shape>("bar", Stretch(), {}, kit::kGold, kRound);

    kit::Text(card, "note", At(0, -270), {900, 150}, kit::Body(42), "ad_placeholder_note");
}

}  // namespace keeneye
