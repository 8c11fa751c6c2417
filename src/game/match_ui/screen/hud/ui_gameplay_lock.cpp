/*
 * Covers its parent's area with a dark sheet and a card that counts down, then switches itself
 * off. `Lock` may be called again while a countdown runs, which starts it afresh.
 */
#include "game/match_ui/screen/hud/ui_gameplay_lock.h"

#include <algorithm>

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/match/state/round_state.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/widgets/countdown.h"

namespace keeneye {
namespace {

constexpr Vec2 kCardSize{760, 400};
constexpr float kCardMargin = 24;

}  // namespace

void UIGameplayLock::Build() {
    Root().SortingOrder = sorting::kMissLock;
    Root().AddComponent<Shape>(kit::Night.Lip.WithAlpha(0.9f), 32.f);
    // Makes the sheet itself a target for taps, so they land here and not on what it covers.
    Root().AddComponent<PointerTarget>();

    Node& card = kit::Panel(Root(), "card", kit::Cream, At(0, -40), kCardSize);
    _card = card;
    kit::Icon(card, "lock", At(anchor::Top, 0, 20), 190);
    _timerLabel = kit::Text(card, "time_left", At(0, 50), {400, 120}, kit::Ink(104).Colored(kit::Red.Bottom));
    _triesLeftLabel = kit::Text(card, "warnings_left", At(0, -96), {680, 160}, kit::Body(42));
    SetActive(false);
}

void UIGameplayLock::Lock(int seconds) {
    // The number of warnings is read once per lock, as the cover comes up.
    _triesLeftLabel->SetText(
        Format(Entry::Locale().Get("miss_warning_description"), PublishedRound().MissclickWarningsLeft()));
    // The end of an earlier countdown would otherwise hide the cover before the new time is over.
    _routine.Stop();
    SetActive(true);
    _routine = StartRoutine(CountDown({_timerLabel}, Seconds(seconds), [this] { SetActive(false); }));
}

/// A single picture, as the copies stand one above the other, is narrower than the card.
void UIGameplayLock::LateUpdate() {
    // Leaves 24 units free on either side: a width of 600 gives (600 - 48) / 760, about 0.73. From
    // 808 upwards the card keeps its full size.
    _card->Scale = Vec2(std::min(1.f, (Root().LocalRect().Size().x - 2 * kCardMargin) / kCardSize.x));
}

}  // namespace keeneye
