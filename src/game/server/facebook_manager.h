#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace keeneye {

namespace platform {
struct SocialResult;
}

/// The game's client of the social network: activation, app events, log-in and the player's own picture.
class FacebookManager : public Component {
public:
    using LoginCallback = std::function<void(bool loggedIn, const std::string& token)>;
    using ReferrerCallback = std::function<void(const std::string& referrer)>;

    /// Raised when the download of the player's picture ends; with null when it failed.
    Event<SpritePtr> OnIconReceived;

    /// Starts the network's client where needed, and reports that the game was opened.
    void Init() { InitFB(); }
    void InitFB(std::function<void(bool initialised)> callback = {});
    /// No answer comes when the network's client cannot be started.
    void Login(LoginCallback callback);
    /// An empty text means no referral.
    virtual void GetFacebookReferrer(ReferrerCallback callback) { callback(""); }
    /// Dropped while the network's client is not started.
    void SendEvent(const std::string& eventName);

    /// A secret: never log it.
    const std::string& AccessToken() const { return _accessToken; }
    const std::string& UserId() const { return _userId; }
    SpritePtr UserIcon() const { return _userIcon; }
    bool LoggedIn() const { return _loggedIn; }

private:
    void OnApplicationFocus(bool focused) override;

    void LogInUnlessKnown();
    void OnLoginResult(const platform::SocialResult& result);
    void OnPicture(SpritePtr picture);
    static void OnFirstName(const platform::SocialResult& result);

    LoginCallback _loginCallback;
    std::string _accessToken;
    std::string _userId;
    SpritePtr _userIcon;
    bool _loggedIn = false;
};

}  // namespace keeneye
