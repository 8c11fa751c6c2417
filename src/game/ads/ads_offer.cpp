#include "game/ads/ads_offer.h"

#include "game/ads/ads_manager.h"
#include "game/ads/video_button.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/ui/buttons.h"

namespace keeneye {
namespace {

constexpr Seconds kUnfoldTime = 0.4s, kFirstPartDelay = 0.25s, kPartInterval = 0.05s, kPartTime = 0.15s;
constexpr float kPartStartScale = 0.4f;

}  // namespace

void AdsOffer::Start() {
    if (!_enableAutoStart) return;
    SetActive(HasVideosLeft());
    _watchButton->Initialize("tap_click", [this] { Entry::Ads().ShowRewardedVideo(_type); });
    // The day's last video may be taken while the offer is open, also by a request whose answer was lost.
    Entry::DynamicData().OnDataChanged.Subscribe(*this, [this] {
        if (!HasVideosLeft()) SetActive(false);
    });
}

void AdsOffer::PlayAppearAnimation() {
    SetActive(HasVideosLeft());
    Node& strip = Root();
    // It stays where it is while its pivot moves.
    strip.Position += (anchor::Left - strip.Pivot) * strip.Size;
    strip.Pivot = anchor::Left;
    strip.Scale = {0, 1};
    tween::Scale(strip, 1, kUnfoldTime);
    StartRoutine(RevealParts());
}

Routine AdsOffer::RevealParts() {
    const std::array<Ref<Node>, 3> parts{_titleLabel, _adsIcon, _watchButton->Root()};
    for (const Ref<Node>& part : parts) {
        part->Alpha = 0;
        part->Scale = Vec2(kPartStartScale);
    }
    co_await WaitRealtime(kFirstPartDelay);
    for (const Ref<Node>& part : parts) {
        tween::Scale(*part, 1, kPartTime).SetEase(Ease::OutBack);
        tween::Fade(*part, 1, kPartTime);
        co_await WaitRealtime(kPartInterval);
    }
}

}  // namespace keeneye
