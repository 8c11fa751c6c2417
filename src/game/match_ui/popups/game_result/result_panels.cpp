/*
 * Plays the three endings of a match as chains of skeleton animations and tweens. The two happy
 * ones raise the house, bring the cup and the player together, then report that they are done and
 * slide in the league badge. The losing one is driven by the callbacks of the lightning strike
 * instead of a routine, and settles into idle loops when the strike ends.
 */
#include "game/match_ui/popups/game_result/result_panels.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/ads/ads_offer.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/match/match_popups.h"
#include "game/match_ui/popups/game_result/league_animation.h"
#include "game/media/sound_manager.h"
#include "game/ui/localized_text.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr Vec2 kAvatarSize{200};
constexpr Seconds kBadgeDelay = 0.45s;
constexpr int kGamesToOpenLeagues = 5;
constexpr int kThunderSounds = 4;

void Loop(Skeleton& figure) {
    figure.SetAnimation(0, "idle", true);
}

TrackEntryPtr Begin(Skeleton& figure) {
    return figure.SetAnimation(0, "start", false);
}

/// The root of the figure's template, which is what stands in the panel.
Node& Body(const Skeleton& figure) {
    return *figure.Root().Parent();
}

}  // namespace

Routine UIHousePanel::RaiseHouse() {
    Loop(*_cup);
    const TrackEntryPtr rising = Begin(*_house);
    // The background goes over to its idle loop when the house is up. The wait below lasts as long
    // as the same animation, so the caller goes on at about that moment.
    rising->OnComplete = [this] { Loop(*_bg); };
    co_await Wait(rising->Animation->Duration);
}

Routine UIHousePanel::Finish(Action onComplete, bool leagueEnabled) {
    // The caller is told before the badge comes, so the badge does not hold up what follows the
    // main animation.
    if (onComplete) onComplete();
    co_await Wait(kBadgeDelay);
    const ProfileData& profile = Entry::Content().Profile;
    if (!leagueEnabled) {
        // With 2 games still to go, 3 of 5 count as played.
        const int played = kGamesToOpenLeagues - profile.GamesToUnlockLeagues;
        _league->InitializeNonLeague(static_cast<float>(played), kGamesToOpenLeagues);
    } else if (profile.League.Current) {
        _league->InitializeLeague(profile.League.Current->StarsBonus);
    }
}

void UIWinPanel::StartPlayback(Action onComplete, const UIGameResultPopupData& data) {
    StartRoutine(Play(std::move(onComplete), data.LeagueEnabled));
}

Routine UIWinPanel::Play(Action onComplete, bool leagueEnabled) {
    co_await RaiseHouse();
    // Nothing waits for the avatar's hop. It takes 1 s in all, as long as the flight of the cup
    // that starts with it, and ends at the height the avatar had in the layout.
    tween::Sequence(*_icon)
        .AppendInterval(0.2s)
        .Append(tween::MoveY(*_icon, 110, 0.4s))
        .Append(tween::MoveY(*_icon, -80, 0.4s));
    tween::Resize(*_icon, kAvatarSize, 0.7s);

    Node& cup = Body(*_cup);
    const Affine toWorld = Root().ToWorld();
    // The path wants world positions, while these are measured in the panel. From (560, 120) the
    // apex is (280, 200), and the cup comes down to (0, -263).
    const Vec2 from = cup.Position, apex{from.x / 2, from.y + from.y / 1.5f}, to{0, -263};
    co_await tween::Path(cup, {toWorld * from, toWorld * apex, toWorld * to}, 1s);
    co_await Finish(std::move(onComplete), leagueEnabled);
}

void UISinglePanel::StartPlayback(Action onComplete, const UIGameResultPopupData& data) {
    StartRoutine(Play(std::move(onComplete), data.LeagueEnabled));
}

Routine UISinglePanel::Play(Action onComplete, bool leagueEnabled) {
    constexpr float kInitialPositionY = 310, kDrop = 700;
    Node& cup = Body(*_cup);
    // It is measured from the foot of the panel, so that the cup comes up from out of view.
    cup.SetPlace(At(anchor::Bottom, 0, kInitialPositionY - kDrop));
    // As a child of the cup the avatar rises with it. It is placed after the change of parent,
    // because its new place is measured from the cup, and it becomes the first child.
    _icon->Root().SetParent(cup);
    _icon->Root().SetSiblingIndex(0);
    _icon->Root().SetPlace(At(0, 181), kAvatarSize);
    // The cup starts at -390 and stays there for 1 s while the house is rising.
    tween::MoveY(cup, kInitialPositionY, 0.5s).SetDelay(1s);
    Begin(*_bg);
    co_await RaiseHouse();
    co_await Finish(std::move(onComplete), leagueEnabled);
}

void UILosePanel::StartPlayback(Action onComplete, const UIGameResultPopupData& /*data*/) {
    _icon->SetActive(false);
    _lightning->SetActive(false);
    tween::MoveY(Body(*_cupWinner), -1500, 1s);
    Begin(*_bg);
    const TrackEntryPtr strike = Begin(*_cupLoser);
    strike->OnEvent = [](const std::string& name) {
        // The animation may raise other events, and only this one makes a sound. The end of the
        // range is exclusive, so the number is 1 to 4.
        if (name != "start.cupmolny.start") return;
        Entry::Sound().PlaySound(Format("lose_window_lightning_{0}", Random().Range(1, kThunderSounds + 1)));
    };
    // The callback is moved into the handler, since the strike ends long after this method has
    // returned.
    strike->OnComplete = [this, onComplete = std::move(onComplete)] {
        Settle();
        if (onComplete) onComplete();
    };
}

void UILosePanel::Settle() {
    // The offer was hidden in the layout and stays so when ads are disabled.
    if (!Entry::Content().Balance.IsADSDisabled) _adsButton->PlayAppearAnimation();
    _lightning->SetActive(true);
    for (const Ref<Skeleton>& figure : {_cupLoser, _lightning, _bg}) Loop(*figure);
}

void UIGameResultLevelElement::Initialize(int score, int lvl) {
    _scoreLabel->SetText(std::to_string(score));
    _levelLabel->SetText(Format(Entry::Locale().Get("round_element_label"), lvl));
}

}  // namespace keeneye
