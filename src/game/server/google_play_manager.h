#pragma once

#include <optional>

#include "game/server/facebook_manager.h"
#include "platform/analytics.h"

namespace keeneye {

/// The social-network client with the platform's game services and deferred links on top. Nothing uses it yet.
class GooglePlayManager final : public FacebookManager {
public:
    /// Makes the game services the ones to sign in to. It does not sign in, so the callback is only kept.
    void Auth(std::function<void(bool)> callback);
    /// Always throws.
    [[noreturn]] static void Link();
    bool IsAuth() const { return false; }

    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const platform::EventParameters& parameters);
    /// Reads the campaign from the link that the player followed before installing the game.
    void GetFacebookReferrer(ReferrerCallback callback) override;

private:
    std::function<void(bool)> _authCallback;
};

}  // namespace keeneye
