/*
 * Loads, shows and counts video ads of two kinds through one mediation object, and reports them to
 * the server, analytics and attribution. Init passes on the settings, and its callback installs
 * the listeners and starts the first load of each kind. From then on the listeners keep the cycle
 * going: an ad that was hidden or could not be displayed makes way for the next load, and a failed
 * load is tried again after a growing pause. A call to show an ad goes ahead only if one is ready,
 * and otherwise brings up a tooltip.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/quests/quest_manager.h"
#include "game/server/server_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

using platform::AdInfo;
using platform::AdKind;

constexpr Seconds kNotReadyTime = 5s;
/// The pause before loading again doubles this often: up to 64 s.
constexpr int kMostDoublings = 6;
/// What a video counts towards a goal of collecting coins, whatever it pays.
constexpr int kQuestCoinsPerVideo = 3;

// Any kind other than Rewarded gets the interstitial unit.
const std::string& UnitId(AdKind kind) {
    return kind == AdKind::Rewarded ? Entry::Settings().rewardedAdUnitId : Entry::Settings().interstitialAdUnitId;
}

void ShowNotReady() {
    Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("ads_is_not_ready"), kNotReadyTime);
}

void RewardForAds(const std::string& placement) {
    AdvanceQuests(QuestGoalType::WatchVideoAds, 1);
    AdvanceQuests(QuestGoalType::CollectCoins, kQuestCoinsPerVideo);
    ServerManager& server = Entry::Server();
    server.TakeVideoReward();
    server.SendEvent(AnalyticEventType::ad_finish, AnalyticAdFinishEvent{placement, server.CurrentMatchId(),
                                                                         Entry::Content().Balance.CoinsForVideoReward});
}

// Sends an event only when the count is one of the listed milestones; if 10 is listed, the tenth
// view sends "ad_finish_10".
void SendEventToThirdParties(int adCount) {
    if (std::ranges::count(AdsManager::ADS_COUNTER_EVENTS, adCount) == 0) return;
    const std::string event = Format("ad_finish_{0}", adCount);
    Entry::Services().attribution.SendEvent(event);
    Entry::Log("Sent the attribution event " + event);
}

// Serves both kinds, but at different moments: a rewarded video counts when its reward callback
// comes, an interstitial when it is hidden.
void CountView() {
    // Raised before it is passed on, so the milestone check sees a number that includes this view.
    SendEventToThirdParties(++Entry::Content().Profile.ShowAdCount);
    Entry::Server().AdView();
}

// Runs for both kinds, through the listener that they have in common. The currency is fixed, so
// the revenue is reported as an amount in dollars.
void OnAdRevenuePaidEvent(const AdInfo& ad) {
    console::Contain([&] {
        Entry::Services().analytics.LogEvent("ad_impression", {{"ad_platform", Entry::Settings().adVendorName},
                                                               {"ad_source", ad.networkName},
                                                               {"ad_unit_name", ad.unitId},
                                                               {"ad_format", ad.format},
                                                               {"value", ad.revenue},
                                                               {"currency", "USD"}});
    });
}

}  // namespace

// Does nothing, without a tooltip, until the first match's tutorial is complete or when the
// balance does not list the place. Past these checks, an ad that is not ready does show the
// tooltip.
void ShowInterstitialAt(AdPlaces place, AdsType type) {
    if (!Entry::Tutorial().IsTutorialComplete(TutorialType::FirstMatch)) return;
    if (Entry::Content().Balance.HasAdPlace(place)) Entry::Ads().ShowInterstitialVideo(type);
}

void AdsManager::Init() {
    if (_isInited) return;
    _mediation.SetSdkKey(Entry::Settings().adSdkKey);
    _mediation.SetTestDevices(Entry::Settings().adTestDeviceIds);
    // Loading waits for this callback. The flag is set last, so IsReady stays false until both
    // kinds have their listeners.
    _mediation.Initialize(Guarded([this] {
        InitRewardedAds();
        InitInterstitials();
        _isInited = true;
    }));
}

void AdsManager::InitRewardedAds() {
    platform::AdListener listener = ListenerFor(AdKind::Rewarded);
    // A load is asked for only at the start, after a failed load and in these two callbacks.
    // Without them no second video would be fetched once the first was used.
    listener.onDisplayFailed = Guarded([this](int, const AdInfo&) { Load(AdKind::Rewarded); });
    listener.onHidden = Guarded([this](const AdInfo&) { Load(AdKind::Rewarded); });
    listener.onRewardReceived = Guarded([](const AdInfo&) { CountView(); });
    // The listener goes in before the load, so that the outcome of the very first load reaches it.
    _mediation.SetListener(AdKind::Rewarded, std::move(listener));
    Load(AdKind::Rewarded);
}

void AdsManager::InitInterstitials() {
    platform::AdListener listener = ListenerFor(AdKind::Interstitial);
    listener.onDisplayFailed = Guarded([this](int, const AdInfo&) {
        // An interstitial's flag is cleared only by its callbacks, here and in
        // OnInterstitialHiddenEvent. Without this line a failed display would leave it set.
        _isWatchingAds = false;
        Load(AdKind::Interstitial);
    });
    listener.onHidden = Guarded([this](const AdInfo& ad) { OnInterstitialHiddenEvent(ad); });
    _mediation.SetListener(AdKind::Interstitial, std::move(listener));
    Load(AdKind::Interstitial);
}

// Gives the callbacks that both kinds share: loading, its failure and revenue. The caller adds
// those for display and hiding before it installs the listener.
platform::AdListener AdsManager::ListenerFor(AdKind kind) {
    return {.onLoaded = Guarded([this](const AdInfo&) { _retryAttempt = 0; }),
            .onLoadFailed = Guarded([this, kind](int) { LoadAgainLater(kind); }),
            .onRevenuePaid = Guarded(&OnAdRevenuePaidEvent)};
}

void AdsManager::Load(AdKind kind) {
    _mediation.Load(kind, UnitId(kind));
}

void AdsManager::LoadAgainLater(AdKind kind) {
    // The attempt is counted first, so the pauses run 2, 4, 8 s and on to 64 s at the sixth
    // failure, where they stay. A successful load starts the count again.
    const Seconds pause(1 << std::min(++_retryAttempt, kMostDoublings));
    tween::After(*this, pause, [this, kind] { Load(kind); });
}

bool AdsManager::IsReady() const {
    // Before the setup is done the flag settles the answer, and the mediation is not asked.
    return _isInited && _mediation.IsReady(AdKind::Rewarded, UnitId(AdKind::Rewarded));
}

bool AdsManager::IsInterstitialReady() const {
    return _mediation.IsReady(AdKind::Interstitial, UnitId(AdKind::Interstitial));
}

void AdsManager::ShowRewardedVideo(AdsType type) {
    if (!IsReady()) return ShowNotReady();
    const std::string placement(GetVideoPlacement(type));
    _isWatchingAds = true;
    _mediation.Show(AdKind::Rewarded, UnitId(AdKind::Rewarded), placement);
    _isWatchingAds = false;
    RewardForAds(placement);
    Entry::Services().analytics.LogEvent("rewarded_video_started", {{"placement", placement}});
}

void AdsManager::ShowInterstitialVideo(AdsType type) {
    if (!IsInterstitialReady()) return ShowNotReady();
    const std::string placement(GetVideoPlacement(type));
    // Set before the call, so that a display failure reported from within it is not overwritten
    // afterwards.
    _isWatchingAds = true;
    _mediation.Show(AdKind::Interstitial, UnitId(AdKind::Interstitial), placement);
    Entry::Server().SendEvent(AnalyticEventType::interstitial_ad_start,
                              AnalyticAdStartEvent{.placement = std::string(NameOf(type))});
    Entry::Services().analytics.LogEvent("interstitial_video_started", {{"placement", placement}});
}

// Ends what ShowInterstitialVideo began. The placement is read from the ad, since the type given
// to that call is not kept.
void AdsManager::OnInterstitialHiddenEvent(const AdInfo& ad) {
    Entry::Server().SendEvent(AnalyticEventType::interstitial_ad_finish,
                              AnalyticAdFinishEvent{.placement = ad.placement});
    _isWatchingAds = false;
    Load(AdKind::Interstitial);
    CountView();
}

}  // namespace keeneye
