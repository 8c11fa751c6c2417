#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace keeneye::platform {

/// Where the install came from, each value in its text form.
using ConversionData = std::map<std::string, std::string, std::less<>>;

/// Called on the main thread, perhaps before `Attribution::Start` returns. Any may be left empty.
struct ConversionListener {
    std::function<void(const ConversionData& data)> onConversionData;
    std::function<void(const std::string& error)> onConversionDataFailed;
    std::function<void(const std::string& text)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailed;
};

/// Tells which campaign brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(std::string_view developerKey, std::string_view applicationId, ConversionListener listener) = 0;
    virtual void SendEvent(std::string_view name) = 0;
    /// Writes to the service's own log.
    virtual void Log(std::string_view label, std::string_view text) = 0;
};

}  // namespace keeneye::platform
