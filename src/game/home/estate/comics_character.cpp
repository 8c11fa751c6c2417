/*
 * Brings a figure into the estate while a story waits, and keeps it moving there. `Build` makes
 * the nodes, and `Initialize` must follow, as it uses the tap zone and the figure. `Refresh` then
 * starts or stops the two things that run on: the `Behave` routine and the pulse of the circle.
 */
#include "game/home/estate/comics_character.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/estate/estate_figure.h"
#include "game/home/estate/vanity_tap_zone.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Seconds kPulseTime{1.4}, kFadeTime{0.5};
constexpr float kPulseScale = 1.2f;

// The arguments are taken by value because the routine lives on over many frames, when a caller's
// temporary name would be gone.
Routine Repeat(Ref<Skeleton> figure, std::string name, int times) {
    for (int i = 0; i < times; ++i) co_await PlayAnimation(figure, name);
}

}  // namespace

std::optional<int> FirstWaitingStory() {
    const ProfileData& profile = Entry::Content().Profile;
    for (const auto& [story, level] : Entry::Content().ComicsToLevelMatches) {
        // The level must be passed, not just reached: a story at level 7 waits from level 8 on.
        // The first match is returned, so the order of the entries decides.
        if (level < profile.CurrentLevelID && std::ranges::count(profile.ComicsCache, story) == 0) return story;
    }
    return std::nullopt;
}

void ComicsCharacter::Build() {
    Root().SortingOrder = sorting::kEstateItems;
    _tapZone = Root().AddComponent<VanityTapZone>();
    _circle = Root().Add<Image>("circle", At(anchor::Bottom, 0, 2), {130, 44}, kit::SpriteOf("estate_circle")).Root();
    _circleInitialScale = _circle->Scale;
    _skeletonAnimation = StandFigure(Root(), "comics_character");
    FigureRenderer().SortingOrder = sorting::kEstateItems;

    _helloTooltip =
        Root().Add<Image>("hello", At(anchor::Top, -84, 44), {190, 100}, kit::SpriteOf("estate_bubble")).Root();
    kit::Text(*_helloTooltip, "text", At(0, 11), {156, 56}, kit::Ink(36), "estate_hello");
    _helloTooltip->SetActive(false);
}

void ComicsCharacter::Initialize(Action p) {
    // `Highlight(false)` goes back to this order, so it has to be read while the figure is not
    // highlighted.
    _oldOrderInLayer = FigureRenderer().SortingOrder;
    _tapZone->Init(
        [this, p = std::move(p)] {
            if (p) p();
            OnClickEventHandler.Raise();
        },
        nullptr);
}

void ComicsCharacter::Refresh() {
    const bool stands = FirstWaitingStory().has_value();
    SetActive(stands);
    if (!stands) {
        _characterLogic.Stop();
        _sequence.Pause();
        // The routine may have been stopped in mid-greeting, before its own fade could hide the
        // bubble.
        _helloTooltip->SetActive(false);
        return;
    }
    // A routine that is already running goes on undisturbed, so repeated refreshes do not throw
    // the figure back to its first idle.
    if (!_characterLogic.IsRunning()) _characterLogic = StartRoutine(Behave(_skeletonAnimation));
    RestartPulse();
}

void ComicsCharacter::RestartPulse() {
    _sequence.Kill();
    // A killed tween leaves the circle at whatever size it had. Without this reset, the new pulse
    // would swing between that size and 1.2 times the initial one.
    _circle->Scale = _circleInitialScale;
    _sequence = tween::Scale(*_circle, _circleInitialScale * kPulseScale, kPulseTime)
                    .SetEase(Ease::Linear)
                    .SetLoops(kForever, LoopType::Yoyo);
}

void ComicsCharacter::Highlight(bool enable, int sortingOrder) {
    // The tap zone moves with the figure. Build gave both the same order, so one stored value
    // restores the two.
    _tapZone->Root().SortingOrder = FigureRenderer().SortingOrder = enable ? sortingOrder : _oldOrderInLayer;
}

Node& ComicsCharacter::FigureRenderer() const {
    return _skeletonAnimation->Root();
}

Routine ComicsCharacter::Behave(Ref<Skeleton> animation) {
    while (true) {
        co_await Repeat(animation, "idle", 5);
        co_await PlayAnimation(animation, "idle2");

        // Made clear before it is switched on, so the bubble does not flash up in full ahead of
        // the fade.
        _helloTooltip->Alpha = 0;
        _helloTooltip->SetActive(true);
        tween::Fade(*_helloTooltip, 1, kFadeTime);
        co_await PlayAnimation(animation, "in_jump");
        co_await Repeat(animation, "jump", 4);
        // Nothing waits for this fade: the figure is already idling while the bubble goes.
        tween::Fade(*_helloTooltip, 0, kFadeTime).OnComplete([this] { _helloTooltip->SetActive(false); });

        co_await Repeat(animation, "idle", 7);
        co_await PlayAnimation(animation, "in_clap");
        co_await Repeat(animation, "clap", 3);
    }
}

}  // namespace keeneye
