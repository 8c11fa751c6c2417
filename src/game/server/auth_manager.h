#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud.h"

namespace keeneye {

namespace platform {
class GameServices;
}

/// Obtains the ID token that proves to the game server who the player is: from the player's own cloud user, else
/// through the platform's game services, else anonymously.
///
/// The cloud may answer on any thread, so each step keeps the manager alive and only the result crosses to the main
/// thread. It runs one chain at a time.
class AuthManager : public std::enable_shared_from_this<AuthManager> {
public:
    using TokenCallback = std::function<void(std::string token)>;
    using StepCallback = std::function<void(bool success, const std::string& error)>;

    AuthManager(platform::Cloud& cloud, platform::GameServices& gameServices);

    bool IsAuth = false;

    /// `callback` runs once, on the main thread; the token is empty when every way failed. With `startAnew`, the
    /// anonymous way sets a damaged account aside for a new one, which the player has asked for.
    void Auth(TokenCallback callback, bool startAnew = false);

    void AuthGoogle(StepCallback callback);
    void AuthApple(StepCallback callback);
    void AuthAnonimous(StepCallback callback);
    void Link(const platform::CloudCredential& credential, StepCallback callback);
    /// Throws when nobody is signed in.
    void GetToken(TokenCallback callback);
    void SetToken(std::string token);

    const std::optional<platform::CloudUser>& GetUser() const { return _user; }
    const std::string& Token() const { return _token; }
    /// What on this machine kept the last chain from a token, if anything. Read it once the callback has run.
    const std::optional<platform::CloudFault>& Fault() const { return _fault; }

private:
    void OnSocialResult(bool success);
    void FallBackToAnonymous();
    void DeliverToken();
    void LinkOrSignIn(const platform::CloudCredential& credential, StepCallback callback);
    /// Keeps the user that a cloud operation yields, or reports why there is none.
    platform::Cloud::UserAnswer KeepUser(std::string operation, StepCallback callback);

    platform::Cloud& _auth;
    platform::GameServices& _gameServices;
    std::optional<platform::CloudUser> _user;
    std::string _token;
    TokenCallback _callback;
    bool _startAnew = false;
    std::optional<platform::CloudFault> _fault;
};

}  // namespace keeneye
