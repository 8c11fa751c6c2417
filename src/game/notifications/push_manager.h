#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace keeneye {

/// Who hears from the push plug-in. Either handler may be absent.
struct OrvPushManagerListener {
    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const std::string& messageId, bool launchedTheGame)> onPushOpened;
};

/// The receiver that the push plug-in reports to, by the name of its node.
class OrvPushManagerCallback final : public Component {
public:
    void Init(OrvPushManagerListener listener);
    void OnTokenReceived(const std::string& token) const;
    void OnPushOpened(const std::string& messageId) const;

private:
    OrvPushManagerListener _listener;
};

/// The bridge to the platform's plug-in for messages pushed from afar.
class PushManager final : public Component {
public:
    static constexpr std::string_view javaClassName = "com.orv.fcn.OrvPushManager";
    static constexpr std::string_view callbackObjectName = "OrvPushManagerCallback";

    /// Starts the plug-in, and reports a message that launched the game. The handlers replace earlier ones.
    void Init(decltype(OrvPushManagerListener::onTokenReceived) onTokenReceived = nullptr,
              decltype(OrvPushManagerListener::onPushOpened) onPushOpened = nullptr);
    /// The id of the message that launched the game, if one did.
    static std::optional<std::string> CheckIntent();

private:
    Ref<OrvPushManagerCallback> _receiver;
};

}  // namespace keeneye
