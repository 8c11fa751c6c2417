#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/ads/ads_type.h"
#include "platform/ad_mediation.h"

namespace keeneye {

enum class AdPlaces;

/// Shows video ads. Where none is ready, the player is told so and nothing else happens.
class IAdsManager {
public:
    /// Starts the mediation service, unless it runs already.
    virtual void Init() = 0;
    /// The reward is taken as the video starts.
    virtual void ShowRewardedVideo(AdsType type) = 0;
    virtual void ShowInterstitialVideo(AdsType type) = 0;
    /// Whether a rewarded video is loaded.
    virtual bool IsReady() const = 0;
    /// True while an interstitial is up; for a rewarded video, only while it is being asked for.
    virtual bool IsWatchingAds() const = 0;
    virtual bool IsInterstitialReady() const = 0;

protected:
    ~IAdsManager() = default;
};

/// Shows an interstitial if the server has switched that place on and the player is past the first match.
void ShowInterstitialAt(AdPlaces place, AdsType type);

/// Keeps one ad of each kind loaded, grants the rewards, and reports views and revenue.
class AdsManager final : public Component, public IAdsManager {
public:
    /// The counts of watched ads that the attribution service hears of.
    static constexpr std::array ADS_COUNTER_EVENTS{1, 10, 20, 30};

    explicit AdsManager(platform::AdMediation& mediation) : _mediation(mediation) {}

    void Init() override;
    void ShowRewardedVideo(AdsType type) override;
    void ShowInterstitialVideo(AdsType type) override;
    bool IsReady() const override;
    bool IsWatchingAds() const override { return _isWatchingAds; }
    bool IsInterstitialReady() const override;

private:
    void InitRewardedAds();
    void InitInterstitials();
    /// The callbacks that both kinds share.
    platform::AdListener ListenerFor(platform::AdKind kind);
    void Load(platform::AdKind kind);
    void LoadAgainLater(platform::AdKind kind);
    void OnInterstitialHiddenEvent(const platform::AdInfo& ad);

    platform::AdMediation& _mediation;
    bool _isInited = false;
    bool _isWatchingAds = false;
    /// Load failures in a row, of either kind.
    int _retryAttempt = 0;
};

}  // namespace keeneye
