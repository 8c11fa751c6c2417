/*
 * Drives the social network's client from start to greeting. InitFB starts the client if needed,
 * and Login then either reuses the stored token or opens a log-in, whose answer arrives in
 * OnLoginResult. That step renews the token in memory and in the credentials, then starts two
 * independent requests, for the picture and for the first name. Login keeps a single callback, so
 * a second call replaces the first one's.
 */
#include "game/server/facebook_manager.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "game/data/avatar_download.h"
#include "game/data/content.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "platform/credentials.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace keeneye {
namespace {

constexpr std::string_view kTokenKey = "FBAccessToken";
constexpr Seconds kGreetingTime = 3s;

platform::SocialNetwork& Network() {
    return Entry::Services().social;
}

}  // namespace

void FacebookManager::InitFB(std::function<void(bool)> callback) {
    console::Info("start fb initialize");
    const auto activate = [callback = std::move(callback)] {
        const bool initialised = Network().IsInitialized();
        if (initialised) Network().ActivateApp();
        if (callback) callback(initialised);
    };
    // A client that is already running is activated at once, so the callback may run before InitFB
    // returns.
    Network().IsInitialized() ? activate() : Network().Initialize(Guarded(activate));
}

void FacebookManager::OnApplicationFocus(bool focused) {
    if (focused) InitFB();
}

void FacebookManager::SendEvent(const std::string& eventName) {
    if (Network().IsInitialized()) Network().LogAppEvent(eventName, std::nullopt, {});
}

void FacebookManager::Login(LoginCallback callback) {
    _loginCallback = std::move(callback);
    // Read before either path below, because LogInUnlessKnown decides by this token.
    _accessToken = Entry::Services().credentials.Get(kTokenKey);
    if (Network().IsInitialized()) return LogInUnlessKnown();
    InitFB([this](bool initialised) {
        if (initialised) LogInUnlessKnown();
    });
}

void FacebookManager::LogInUnlessKnown() {
    // The stored token is reused only while the network also reports a log-in; if either is
    // missing, the player is asked again.
    if (!Network().IsLoggedIn() || _accessToken.empty()) {
        Network().LogIn({"public_profile", "email"},
                        Guarded([this](const platform::SocialResult& result) { OnLoginResult(result); }));
    } else if (_loginCallback) {
        _loginCallback(true, _accessToken);
    }
}

void FacebookManager::OnLoginResult(const platform::SocialResult& result) {
    platform::Credentials& credentials = Entry::Services().credentials;
    // Both copies go before the answer is looked at, so a cancelled log-in leaves no old token
    // behind.
    _accessToken.clear();
    credentials.Delete(kTokenKey);

    if (const auto granted = Network().CurrentAccessToken()) {
        _accessToken = granted->token;
        credentials.Set(kTokenKey, _accessToken);
        _userId = granted->userId;
        AsyncUtil::Execute(
            DownloadAvatar(SocialAvatarId(_userId), Guarded([this](SpritePtr picture) { OnPicture(picture); })));
        for (const std::string& permission : granted->permissions) console::Info(permission);
        Network().GraphRequest("/me?fields=first_name", Guarded(&OnFirstName));
        _loggedIn = true;
    } else {
        console::Info(
            Format("User cancelled login FB.IsLoggedIn={0} and result.RawResult={1}", false, result.rawResult));
    }
    // Reports without waiting for the picture or the name. A listener that needs the picture uses
    // OnIconReceived.
    if (_loginCallback) _loginCallback(Network().IsLoggedIn(), _accessToken);
}

void FacebookManager::OnPicture(SpritePtr picture) {
    _userIcon = picture;
    // A failed download clears _userIcon but leaves the profile's present picture alone.
    if (picture) {
        Entry::Content().Profile.IconSprite = picture;
        Entry::Content().Profile.IconLoaded = true;
    }
    // Raised last, so that listeners already find the new picture in the profile.
    OnIconReceived.Raise(picture);
}

void FacebookManager::OnFirstName(const platform::SocialResult& result) {
    if (!result.error.empty()) return console::Info("Error Response:\n" + result.error);
    if (!Network().IsLoggedIn()) return console::Info("Login cancelled by Player");

    std::string firstName;
    // An answer that cannot be parsed costs only the greeting; the log-in itself stands.
    try {
        json::Read(json::Parse(result.rawResult), "first_name", firstName);
    } catch (const json::Error& error) {
        return console::Info(std::string("Error Response:\n") + error.what());
    }
    Entry::Tooltips().ShowFloatingTooltip(Format(Entry::Locale().Get("fb_logged_in"), firstName), kGreetingTime);
}

}  // namespace keeneye
