#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye::platform {

enum class AdKind { Rewarded, Interstitial };

struct AdInfo {
    std::string unitId;
    std::string format;
    std::string placement;
    std::string networkName;
    double revenue = 0;  ///< In US dollars.
};

/// What happens to the ads of one kind. Called on the main thread; any may be left empty.
struct AdListener {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(int errorCode, const AdInfo&)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&)> onRewardReceived;  ///< Rewarded ads only.
    std::function<void(const AdInfo&)> onRevenuePaid;
};

/// Loads and shows video ads.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialize(std::function<void()> initialized) = 0;

    virtual void SetListener(AdKind kind, AdListener listener) = 0;
    virtual void Load(AdKind kind, std::string_view unitId) = 0;
    virtual bool IsReady(AdKind kind, std::string_view unitId) const = 0;
    /// Returns at once; the ad plays on.
    virtual void Show(AdKind kind, std::string_view unitId, std::string_view placement) = 0;
};

}  // namespace keeneye::platform
