/*
 * Plays a countdown card in place of a video and reports to the listeners as a mediation service
 * would. Loading only sets a flag and answers at once; showing clears the flag, so each show needs
 * another load before the kind is ready again. The card ends by its countdown or its close button,
 * and only the countdown counts as watched.
 */
#include "game/ads/placeholder_ads.h"

#include <cmath>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

using platform::AdInfo;
using platform::AdKind;

AdInfo Describe(AdKind kind, std::string_view unitId, std::string_view placement = {}) {
    return {std::string(unitId), kind == AdKind::Rewarded ? "REWARDED" : "INTERSTITIAL", std::string(placement),
            "placeholder"};
}

// A listener may leave callbacks unset, and calling an empty std::function throws.
void Tell(const std::function<void(const AdInfo&)>& callback, const AdInfo& ad) {
    if (callback) callback(ad);
}

}  // namespace

void PlaceholderAdCard::Play(int coins, std::function<void(bool)> onEnd) {
    // Copied into both the button and the tween, because Play returns long before either of them
    // fires.
    const auto end = [this, onEnd = std::move(onEnd)](bool watched) {
        Root().Destroy();
        onEnd(watched);
    };
    const auto show = [this](float secondsLeft) {
        // Rounds up and stops at 1: with 4.2 seconds left it shows 5, and at the very end 1 rather
        // than 0. The bar fills the other way, so 2 seconds left of 5 give 0.6.
        _countdown->SetText(Format("{0}", std::max(1.f, std::ceil(secondsLeft))));
        _bar->FillAmount = 1 - secondsLeft / kSeconds;
    };
    _reward->SetText(Format("+{0}", coins));
    // Hides the whole counter around the label, not just its text.
    _reward->Root().Parent()->SetActive(coins > 0);
    _closeButton->Initialize("tap_click", [end] { end(false); });
    show(kSeconds);
    tween::Value(*this, kSeconds, 0, Seconds(kSeconds), show).SetEase(Ease::Linear).InRealTime().OnComplete([end] {
        end(true);
    });
}

void PlaceholderAds::SetListener(AdKind kind, platform::AdListener listener) {
    _units[kind].listener = std::move(listener);
}

void PlaceholderAds::Load(AdKind kind, std::string_view unitId) {
    // The flag is set before the callback, so a listener that asks IsReady from onLoaded sees the
    // ad.
    _units[kind].loaded = true;
    Tell(_units[kind].listener.onLoaded, Describe(kind, unitId));
}

bool PlaceholderAds::IsReady(AdKind kind, std::string_view) const {
    // Nobody should sit through a video that the server will not pay for.
    if (kind == AdKind::Rewarded && Entry::Content().Profile.RewardedAdsCount <= 0) return false;
    // The lookup is const, so it cannot use operator[], which would insert a unit. A kind that was
    // never touched is not ready.
    return _units.contains(kind) && _units.at(kind).loaded;
}

void PlaceholderAds::Show(AdKind kind, std::string_view unitId, std::string_view placement) {
    const AdInfo ad = Describe(kind, unitId, placement);
    // The card's callback keeps this reference after Show returns. That works because std::map
    // does not move its elements when others are added.
    const platform::AdListener& listener = _units[kind].listener;
    const bool isRewarded = kind == AdKind::Rewarded;
    _units[kind].loaded = false;

    auto& card = Root().Add<PlaceholderAdCard>("placeholder_ad", Stretch());
    card.Play(isRewarded ? Entry::Content().Balance.CoinsForVideoReward : 0, [&listener, ad, isRewarded](bool watched) {
        // The reward comes before the hidden event. Closing the card early skips the reward but
        // still reports the ad as hidden.
        if (watched && isRewarded) Tell(listener.onRewardReceived, ad);
        Tell(listener.onHidden, ad);
    });
    Tell(listener.onDisplayed, ad);
    Tell(listener.onRevenuePaid, ad);
}

}  // namespace keeneye
